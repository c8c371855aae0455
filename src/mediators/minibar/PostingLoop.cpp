#include "PostingLoop.h"

#include "business/delegates/FCommonFacadedelegate.h"
#include "business/delegates/ZiruVerFacadeDelegate.h"
#include "util/SqlText.h"
#include "util/UserManager.h"

namespace {

constexpr auto noSuchCode = "未找到该费用代码";
constexpr auto failed = "入账失败";
constexpr auto unknown = "入账结果未知，请先在入账查询中核对";

QString queryFor(const QString& taCode)
{
    return QString("select * from code_transaction where hotel_group_id = %1 and hotel_id = %2 and code = %3")
        .arg(numbers::toText(UserManager::getHotelGroupId()), numbers::toText(UserManager::getHotelId()),
             taCode);
}

} // namespace

PostingLoop::PostingLoop(Showing& showing)
    : m_showing(showing)
{}

void PostingLoop::start(Sale sale)
{
    Q_ASSERT(!isRunning());
    m_sale = std::move(sale);
    m_showing.showBusy();
    getDetailAndSaveAccount();
}

void PostingLoop::abandon()
{
    if (isRunning())
        stopWith(m_step == Step::Posting ? unknown : failed);
}

void PostingLoop::getDetailAndSaveAccount()
{
    if (m_sale.lines.isEmpty()) {
        stop();
        return m_showing.succeed("入账成功");
    }
    m_step = Step::AskingForCode;
    if (!sql::isPlainNumber(curTaCode()))
        return findCodeTransaction_ResultHander({});
    m_showing
        .call<FCommonFacadedelegate>(
            {.result = std::bind_front(&PostingLoop::findCodeTransaction_ResultHander, this),
             .fault = [this](const Fault&) { findCodeTransaction_FaultHander(); },
             .taken = [this](const Fault&) { stopWith(failed); }})
        .listBySql(queryFor(curTaCode()));
}

void PostingLoop::findCodeTransaction_ResultHander(const amf::Value& reply)
{
    if (reply.items().empty()) {
        findCodeTransaction_FaultHander();
        return m_showing.goBack();
    }
    m_step = Step::Posting;
    emit unbookedChanged(m_sale.without(curTaCode()).lines);

    // The cart is set right first: on a lost session the global hook ends the showing, and the refused lines
    // have to be back in the cart by then.
    auto settled = std::make_shared<bool>(false);
    auto delegate = m_showing.call<ZiruVerFacadeDelegate>(
        {.result = [this](const amf::Value&) { saveArticleAccount_ResultHander(); },
         .fault = [this](const Fault& fault) { tell(fault, false); },
         .settle =
             [this, settled](const Fault& fault) {
                 *settled = true;
                 saveArticleAccount_FaultHander(fault);
             }});
    // Even over the login view: whoever posted must hear that the guest was not charged. Not after the whole
    // application has gone, though, as a restart in one process shows.
    delegate.takenCallback = [owner = QPointer(this), settled](const Fault& fault) {
        if (owner && *settled)
            owner->tell(fault, true);
    };
    const Sale part = m_sale.detailFilter(curTaCode());
    delegate.saveAccountArticle(part.getAccount(reply.items().front()), part.getArticleDetail());
}

void PostingLoop::findCodeTransaction_FaultHander()
{
    stopWith(noSuchCode);
}

void PostingLoop::saveArticleAccount_ResultHander()
{
    m_sale = m_sale.without(curTaCode());
    getDetailAndSaveAccount();
}

void PostingLoop::saveArticleAccount_FaultHander(const Fault& fault)
{
    if (!fault.isInDoubt())
        emit unbookedChanged(m_sale.lines);
    // A call that never left says nothing against the folio, and may simply be tried again.
    if (!fault.neverLeft())
        emit folioDoubted();
    stop();
}

void PostingLoop::tell(const Fault& fault, bool isTaken) const
{
    if (fault.isInDoubt())
        m_showing.showError(unknown);
    else
        m_showing.showError(isTaken ? failed : fault.detailOr(failed));
}

void PostingLoop::stop()
{
    m_step = Step::Idle;
    m_showing.hideBusy();
}

void PostingLoop::stopWith(const QString& error)
{
    stop();
    m_showing.showError(error);
}
