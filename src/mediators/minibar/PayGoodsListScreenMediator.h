#pragma once

#include "MinibarMediator.h"
#include "mediators/FilterTabs.h"

/// The minibar's articles, one tab for each charge code, from which the cart is filled.
class PayGoodsListScreenMediator : public MinibarMediator, public QmlSingleton<PayGoodsListScreenMediator> {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(FilterTabs* tabs READ tabs CONSTANT)
    Q_PROPERTY(QAbstractItemModel* articles READ articles CONSTANT)
    Q_PROPERTY(int shoppingCarNum READ shoppingCarNum NOTIFY changed)
    Q_PROPERTY(bool isLookupLost MEMBER m_isLookupLost NOTIFY changed)

public:
    explicit PayGoodsListScreenMediator(const Beans& beans);

    FilterTabs* tabs() { return &m_tabs; }
    QAbstractItemModel* articles() { return &m_articles; }
    /// Articles, not quantities. 0 while the cart may still be another guest's.
    int shoppingCarNum() const;

    void backButton_triggeredHandler() override;
    Q_INVOKABLE void buttonisSelectedchangedHander(int row);
    Q_INVOKABLE void openPayItemsView();

signals:
    void changed();

private:
    void viewAdded() override;
    void viewRemoved() override;
    void itemToPayHander();
    void refresh();
    void setIndexData(int index);
    /// The article's place among those chosen under its code; -1 when it is not in the cart.
    qsizetype placeInCart(const CodeArticle& article) const;

    FilterTabs m_tabs;
    ItemModel<CodeArticle> m_articles{
        {"descript", [](const CodeArticle& article) { return article.descript.str(); }},
        {"isSelected", [this](const CodeArticle& article) { return placeInCart(article) >= 0; }}};
    bool m_isLookupLost = false;
};
