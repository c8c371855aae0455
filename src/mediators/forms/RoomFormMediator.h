#pragma once

#include "FormMediator.h"

/// A form that acts on the rooms picked on the board, or else on the current room.
class RoomFormMediator : public FormMediator {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Mediators are singletons")
    Q_PROPERTY(QString roomStr READ roomStr NOTIFY opened)
    Q_PROPERTY(bool hasOptionsRow READ hasOptionsRow NOTIFY opened)

public:
    using FormMediator::FormMediator;

    /// Fixed when the form opens, since any answer to a save empties the model's.
    QString roomStr() const { return m_roomStr; }
    bool hasOptionsRow() const { return !theModel.isNoMessageEdition(); }

signals:
    void opened();

protected:
    void takeRooms();
    /// Files the order for the form's rooms. The server changes their state as the order says.
    void fileRepairOrder(const ZiruVerFacadeDelegate& delegate, RepairBase order) const;

private:
    QString m_roomStr;
};
