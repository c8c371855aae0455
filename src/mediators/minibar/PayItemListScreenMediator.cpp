/*
 * Shows the cart as lines with quantities and submits them for posting. The lines are built from
 * the cart in the model, and keepOnly writes a smaller or restored set back to both. While a
 * posting runs, its signals drive that: sent lines leave the cart at once, and the loop hands back
 * those that were certainly not booked. A doubt about the folio withdraws its confirmation.
 */
#include "PayItemListScreenMediator.h"

#include "util/SqlText.h"

PayItemListScreenMediator::PayItemListScreenMediator(const Beans& beans)
    : MinibarMediator(beans)
{
    connect(&m_posting, &PostingLoop::unbookedChanged, this, &PayItemListScreenMediator::keepOnly);
    connect(&m_posting, &PostingLoop::folioDoubted, this, [this] { lookup.forget(); });
}

void PayItemListScreenMediator::viewAdded()
{
    whenAllowed([this] {
        refresh();
        lookup.checkMasterIsInI({.accepted = [this] { folioAccepted(); }, .notesOnAccount = true});
    });
}

void PayItemListScreenMediator::viewRemoved()
{
    m_posting.abandon();
    m_lines.reset();
    m_total = noTotal;
}

void PayItemListScreenMediator::folioAccepted()
{
    claimCart();
    // The lines were drawn before the folio was confirmed. If claimCart has emptied the cart, they
    // have to go too; otherwise they still match it.
    if (theModel.articlesListToPay.isEmpty())
        refresh();
}

void PayItemListScreenMediator::refresh()
{
    CartLines lines;
    for (const Row& chargeCode : theModel.articlesTaCodes) {
        QString header = chargeCode["descript"].toString();
        // The first exchange takes the header and leaves it empty, so three articles under one
        // code give one line with the header and two without.
        for (const CodeArticle& article : theModel.articlesListToPay.value(chargeCode["code"].toString()))
            lines.append({article, std::exchange(header, {})});
    }
    m_lines.reset(lines);
    calcTotalvalue();
}

void PayItemListScreenMediator::keepOnly(const CartLines& lines)
{
    theModel.articlesListToPay.clear();
    for (const CartLine& line : lines)
        theModel.articlesListToPay[line.taCode()].append(line.article);
    m_lines.reset(lines);
    calcTotalvalue();
}

void PayItemListScreenMediator::calcTotalvalue()
{
    m_total = numbers::toText(CartLine::getTotal(m_lines.items())) + "元";
    emit totalChanged();
}

void PayItemListScreenMediator::list_changeHandler(int row, int num)
{
    if (m_posting.isRunning() || !m_lines.find(row))
        return;
    CartLine line = m_lines.items()[row];
    // Negative numbers are allowed down to the same limit, and 0 keeps the line in the list;
    // Sale::getArticleDetail then makes no record for it.
    line.num = std::clamp(num, -CartLine::maximum, CartLine::maximum);
    line.wasStepped = true;
    m_lines.replace(row, line);
    calcTotalvalue();
}

void PayItemListScreenMediator::delete_Handler(int row)
{
    if (m_posting.isRunning() || !m_lines.find(row))
        return;
    CartLines rest = m_lines.items();
    rest.removeAt(row);
    keepOnly(rest);
    refresh();
}

void PayItemListScreenMediator::btnOk_triggeredHander(const QString& taNo)
{
    if (m_posting.isRunning())
        return;
    if (!sql::isPlainNumber(lookup.folio()))
        return showing.showError("不存在该登记单，请重新选择房间");
    if (m_lines.items().isEmpty()) {
        showing.showError("请选择商品再进行结账");
        return showing.goBack();
    }
    if (showing.require(std::isfinite(CartLine::getTotal(m_lines.items())),
                        "入账失败")) // an article without a price
        m_posting.start({lookup.folio(), theModel.currentRoomNo(), taNo, m_lines.items()});
}

void PayItemListScreenMediator::backButton_triggeredHandler()
{
    if (!m_posting.isRunning())
        showing.goBack();
}
