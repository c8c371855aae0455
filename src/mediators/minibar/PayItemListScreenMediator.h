#pragma once

#include "MinibarMediator.h"
#include "PostingLoop.h"

/// The cart: its quantities, its total, and its posting to the folio.
///
/// A finger that was down before the busy overlay came still reaches its button, so while the posting runs
/// every handler here refuses by itself.
class PayItemListScreenMediator : public MinibarMediator, public QmlSingleton<PayItemListScreenMediator> {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QAbstractItemModel* lines READ lines CONSTANT)
    Q_PROPERTY(QString total MEMBER m_total NOTIFY totalChanged)
    Q_PROPERTY(int maximum READ maximum CONSTANT)

public:
    explicit PayItemListScreenMediator(const Beans& beans);

    QAbstractItemModel* lines() { return &m_lines; }
    static int maximum() { return CartLine::maximum; }

    void backButton_triggeredHandler() override;
    Q_INVOKABLE void list_changeHandler(int row, int num);
    Q_INVOKABLE void delete_Handler(int row);
    Q_INVOKABLE void btnOk_triggeredHander(const QString& taNo);

signals:
    void totalChanged();

private:
    static constexpr auto noTotal = "0.00";

    void viewAdded() override;
    void viewRemoved() override;
    void folioAccepted();
    void refresh();
    void keepOnly(const CartLines& lines);
    void calcTotalvalue();

    ItemModel<CartLine> m_lines{
        {"header", &CartLine::header}, {"label", &CartLine::label}, {"num", &CartLine::num}};
    QString m_total = noTotal;
    PostingLoop m_posting{showing};
};
