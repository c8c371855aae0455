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
    void viewRemoved() override;

    void refresh();
    /// `afterAnother` for a description left while another was on its way, which goes out once that one is
    /// answered.
    void fieldLeft(bool afterAnother);
    void send(const QString& description, bool afterAnother);
    void update_successHander(const QString& sent);
    void update_FaultHandler(const Fault& detail);
    void update_takenHandler(const Fault& fault);
    void update_settleHandler(const Fault& fault, bool afterAnother);
    void sendWhatWasLeft();

    /// What the field holds.
    QString m_description;
    /// The description on its way, while the showing is writing.
    QString m_sending;
    /// A description was left while another was on its way, and follows once that one is answered.
    bool m_leftWhileSending = false;
    /// A reply was lost, and the server may hold the description whose reply it was: until one is answered,
    /// what is left goes out even when the model holds it.
    bool m_serverMayDiffer = false;
};
