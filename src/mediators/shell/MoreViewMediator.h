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
    void viewAdded() override { refresh(); }

    void refresh();
    void update_successHander(const QString& sent);
    void update_FaultHandler(const Fault& detail);

    QString m_description;
};
