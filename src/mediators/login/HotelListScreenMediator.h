/*
 * Holds the typed key and the hotel list for QML. The key can be written from QML, while the list
 * is filled only with what the controller returns.
 */
#pragma once

#include "mediators/Mediator.h"
#include "vo/RegisterHotel.h"

/// Registers hotels from their codes, and lets the user choose one.
class HotelListScreenMediator : public Mediator, public QmlSingleton<HotelListScreenMediator> {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString key MEMBER m_key NOTIFY keyChanged)
    Q_PROPERTY(QAbstractItemModel* hotels READ hotels CONSTANT)

public:
    using Mediator::Mediator;

    QAbstractItemModel* hotels() { return &m_hotels; }

    Q_INVOKABLE void btnRegist_triggeredHandler();
    Q_INVOKABLE void list_changeHandler(int row);
    void backButton_triggeredHandler() override;

signals:
    void keyChanged();
    void complete();

private:
    void viewAdded() override;
    void clearKey();

    QString m_key;
    // Only the description is listed here, so QML hands back a row number and list_changeHandler()
    // looks the hotel up.
    ItemModel<RegisterHotel> m_hotels{
        {"descript", [](const RegisterHotel& hotel) { return hotel.descript.str(); }}};
};
