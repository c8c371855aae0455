/*
 * Declares the repair form's period, state choice and options as QML sees them. The period and the
 * choice live as long as the mediator and are reset on each opening rather than replaced, which is
 * why their properties can be CONSTANT.
 */
#pragma once

#include "RepairPeriod.h"
#include "RoomFormMediator.h"

/// Puts rooms out of order or locks them for a period, and can file a repair order for them.
class RoomRepairScreenMediator : public RoomFormMediator, public QmlSingleton<RoomRepairScreenMediator> {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(RepairPeriod* period READ period CONSTANT)
    Q_PROPERTY(CodeChoice* state READ state CONSTANT)
    Q_PROPERTY(bool offersRepairOrder READ offersRepairOrder NOTIFY optionsChanged)
    Q_PROPERTY(bool filesRepairOrder MEMBER m_filesRepairOrder WRITE check_changeHander NOTIFY optionsChanged)
    Q_PROPERTY(bool sms MEMBER m_sms NOTIFY optionsChanged)

public:
    explicit RoomRepairScreenMediator(const Beans& beans);

    // Points at a member, so the receiver must not delete it.
    RepairPeriod* period() { return &m_period; }
    CodeChoice* state() { return &m_state; }
    bool offersRepairOrder() const { return !theModel.isMury(); }

    // Also the write accessor of filesRepairOrder, so a tick from QML follows the same rule for
    // m_sms as the call in viewAdded().
    void check_changeHander(bool ticked);

signals:
    void optionsChanged();

private:
    void viewAdded() override;
    void submit() override;

    Text chgType() const { return m_state.code(); }
    void pickState_triggeredHander();
    bool check() const;
    void ooRmSure_triggered_hander();
    ZiruVerFacadeDelegate delegate();
    void updateRoomStaOS_ResultHander(const amf::Value&);
    void updateRoomStaOS_FaultHandler(const Fault& fault);

    RepairPeriod m_period{showing};
    CodeChoice m_state{showing, "状态"};
    // Written only through check_changeHander().
    bool m_filesRepairOrder = false;
    bool m_sms = false;
};
