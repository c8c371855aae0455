#pragma once

#include "mediators/Mediator.h"

/// The drawer: who is logged in and how much traffic that has caused, the settings, and the way out.
class RightDrawerViewMediator : public Mediator, public QmlSingleton<RightDrawerViewMediator> {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString userName READ userName NOTIFY userNameChanged)

public:
    using Mediator::Mediator;

    QString userName() const;

    Q_INVOKABLE void btnUsername_triggeredHandler();
    Q_INVOKABLE void btnSetting_triggeredHandler();
    Q_INVOKABLE void btnLogout_triggeredHandler();

signals:
    void userNameChanged();

private:
    void viewAdded() override { emit userNameChanged(); }
};
