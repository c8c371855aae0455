/*
 * Lets the person fill the cart in the model from articles listed by charge code. When the folio
 * lookup accepts, the cart is claimed for that folio and the tabs are labelled; showing a tab then
 * loads its articles. Choosing a row puts the article in the cart or takes it out again. Whether a
 * row reads as selected is worked out from the cart, so there is no second record to keep in step.
 */
#include "PayGoodsListScreenMediator.h"

#include "constant/MainView.h"

PayGoodsListScreenMediator::PayGoodsListScreenMediator(const Beans& beans)
    : MinibarMediator(beans)
{
    connect(&m_tabs, &FilterTabs::tabShown, this, &PayGoodsListScreenMediator::setIndexData);
}

void PayGoodsListScreenMediator::viewAdded()
{
    const auto unanswered = [this] {
        m_isLookupLost = true;
        emit changed();
    };
    whenAllowed([this, unanswered] {
        lookup.checkMasterIsInI({.accepted = [this] { itemToPayHander(); }, .unanswered = unanswered});
    });
}

void PayGoodsListScreenMediator::viewRemoved()
{
    m_tabs.setLabels({});
    m_articles.reset();
    m_isLookupLost = false;
}

void PayGoodsListScreenMediator::itemToPayHander()
{
    claimCart();
    refresh();
}

// The labels keep the order of articlesTaCodes, because setIndexData uses the tab's index to find
// the code in that same list.
void PayGoodsListScreenMediator::refresh()
{
    QStringList labels;
    for (const Row& chargeCode : theModel.articlesTaCodes)
        labels.append(chargeCode["descript"].toString());
    m_tabs.setLabels(labels);
    // The codes can change at a login. Another code in the place of the one last shown might be taken for it,
    // so then no tab is shown until the person chooses one.
    if (m_tabs.currentIndex() < labels.size())
        m_tabs.reopen();
    emit changed();
}

void PayGoodsListScreenMediator::setIndexData(int index)
{
    m_articles.reset(theModel.articlesList.value(theModel.articlesTaCodes.at(index)["code"].toString()));
}

qsizetype PayGoodsListScreenMediator::placeInCart(const CodeArticle& article) const
{
    const QList<CodeArticle> chosen = theModel.articlesListToPay.value(article.taCode.str());
    // A hotel may list one code twice, under another name or at another price.
    const auto found = std::find_if(chosen.begin(), chosen.end(), [&](const CodeArticle& other) {
        return other.code == article.code && other.descript == article.descript
               && other.price == article.price;
    });
    return found == chosen.end() ? -1 : found - chosen.begin();
}

void PayGoodsListScreenMediator::buttonisSelectedchangedHander(int row)
{
    const CodeArticle* article = m_articles.find(row);
    if (!article)
        return;
    const qsizetype place = placeInCart(*article);
    // For a code without an entry, operator[] adds an empty list. Taking out the last article
    // leaves such a list behind, which shoppingCarNum counts as 0.
    QList<CodeArticle>& chosen = theModel.articlesListToPay[article->taCode.str()];
    if (place < 0)
        chosen.append(*article);
    else
        chosen.removeAt(place);
    // The article is the same as before; it is its isSelected role that has changed with the cart.
    m_articles.replace(row, *article);
    emit changed();
}

int PayGoodsListScreenMediator::shoppingCarNum() const
{
    if (lookup.folio().isEmpty())
        return 0;
    qsizetype count = 0;
    for (const QList<CodeArticle>& chosen : std::as_const(theModel.articlesListToPay))
        count += chosen.size();
    return int(count);
}

void PayGoodsListScreenMediator::openPayItemsView()
{
    showing.openScreen(MainView::PAY, MainView::PAY_ITEMS);
}

void PayGoodsListScreenMediator::backButton_triggeredHandler()
{
    m_tabs.cleanIndex();
    showing.goBack();
}
