/*
 * Adds a department, a period and the reporter's details to the entries that FormMediator keeps,
 * and offers them to QML.
 */
#pragma once

#include "FormMediator.h"
#include "RepairPeriod.h"

/// Files a repair order for a device, which belongs to a department and to no room.
class DeviceRepairScreenMediator : public FormMediator, public QmlSingleton<DeviceRepairScreenMediator> {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(CodeChoice* department READ department CONSTANT)
    Q_PROPERTY(RepairPeriod* period READ period CONSTANT)
    Q_PROPERTY(bool sms MEMBER m_sms NOTIFY changed)
    Q_PROPERTY(QString reporter MEMBER m_reporter NOTIFY changed)
    Q_PROPERTY(QString phone MEMBER m_phone NOTIFY changed)

public:
    using FormMediator::FormMediator;

    CodeChoice* department() { return &m_department; }
    RepairPeriod* period() { return &m_period; }

signals:
    // One signal serves all three plain entries, since viewAdded resets them together.
    void changed();

private:
    void viewAdded() override;
    void submit() override;

    bool check() const;
    void updateRoomRepair_ResultHander(const amf::Value&);
    void updateRoomRepair_FaultHandler(const Fault& fault);

    // Uses showing from the base class, which is built before these members.
    CodeChoice m_department{showing, "部门"};
    RepairPeriod m_period{showing};
    // Reaches the order only by way of repairer.
    bool m_sms = false;
    QString m_reporter;
    QString m_phone;
};
