/*
 * Guards the OK button and looks after the entries that the forms share.
 */
#include "FormMediator.h"

void FormMediator::btnOK_triggeredHandler()
{
    // Drops a tap while a write is under way, so that the form isn't sent twice.
    if (showing.isOn() && !isWriting())
        submit();
}

void FormMediator::resetEntries(const std::optional<Rows>& reasons)
{
    m_reason.reset(reasons);
    m_remark.clear();
    m_isUrgent = false;
    emit entriesChanged();
}

bool FormMediator::checkReason() const
{
    return showing.require(!m_reason.code().isEmpty(), "请选择原因");
}

RepairBase FormMediator::repairOrder() const
{
    RepairBase order;
    order.reason = m_reason.code();
    order.remark = m_remark;
    order.isUrgent = m_isUrgent ? "T" : "F";
    return order;
}
