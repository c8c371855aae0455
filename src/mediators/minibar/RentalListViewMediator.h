/*
 * Adds a folio lookup to the record list of its base class: the confirmed folio filters the rows,
 * and a return works on the selected one.
 */
#pragma once

#include "FolioLookup.h"
#include "RoomRecordsMediator.h"

/// The items that the guest has rented, and their return.
class RentalListViewMediator : public RoomRecordsMediator, public QmlSingleton<RentalListViewMediator> {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using RoomRecordsMediator::RoomRecordsMediator;

    Q_INVOKABLE void returnButton_triggreHander();

private:
    void viewAdded() override;
    void getRentalList();
    void updateRentalSuccess(const amf::Value&);
    void updateRentalFault(const Fault&);

    FolioLookup m_lookup{showing};
};
