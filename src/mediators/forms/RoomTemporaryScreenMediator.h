#pragma once

#include "RoomFormMediator.h"

/// Puts rooms into a temporary state, either directly or through a repair order that carries it.
class RoomTemporaryScreenMediator : public RoomFormMediator,
                                    public QmlSingleton<RoomTemporaryScreenMediator> {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Kind kind MEMBER m_kind WRITE radioGroup_changeHandler NOTIFY changed)
    Q_PROPERTY(bool filesRepairOrder MEMBER m_filesRepairOrder NOTIFY changed)

public:
    /// Who sets the state: the front desk (G) or the housekeeping centre (H).
    enum Kind { G, H };
    Q_ENUM(Kind)

    using RoomFormMediator::RoomFormMediator;

    void radioGroup_changeHandler(Kind kind);

signals:
    void changed();

private:
    void viewAdded() override;
    void submit() override;

    bool check() const;
    void tmpRmSure_triggered_hander();
    void updateRoomSta_ResultHander(const amf::Value&);
    void updateRoomSta_FaultHandler(const Fault& fault);

    Kind m_kind = G;
    bool m_filesRepairOrder = false;
};
