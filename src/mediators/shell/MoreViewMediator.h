#pragma once

#include "mediators/Mediator.h"

/// The settings tab: the workstation's description, and the ways out.
class MoreViewMediator : public Mediator, public QmlSingleton<MoreViewMediator> {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString description MEMBER m_description NOTIFY descriptionChanged)

public:
    using Mediator::Mediator;

    Q_INVOKABLE void workStationTxt_focusOutHander();
    Q_INVOKABLE void logoutHandler();
    Q_INVOKABLE void logoffHandler();

signals:
    void descriptionChanged();

private:
    void viewAdded() override;

    void refresh();
    void send(const QString& description);
    void update_successHander(const QString& sent);
    void update_FaultHandler(const Fault& detail, const QString& sent);
    void sendWhatWasLeft(const QString& sent);

    /// What the field holds.
    QString m_description;
    bool m_leftWhileSending = false;
};
