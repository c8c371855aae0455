#pragma once

#include "RoomRecordsMediator.h"

/// What the user has posted to the room on the business date.
class AccountQueryViewMediator : public RoomRecordsMediator, public QmlSingleton<AccountQueryViewMediator> {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using RoomRecordsMediator::RoomRecordsMediator;

private:
    void viewAdded() override { getAccountList(); }
    void getAccountList();
};
