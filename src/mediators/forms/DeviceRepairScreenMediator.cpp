/*
 * Empties the device repair form whenever it is shown, checks it, and sends it as one order.
 * submit takes the entries common to all forms from repairOrder and adds the department, the
 * period and the reporter's details.
 */
#include "DeviceRepairScreenMediator.h"

#include "util/DateUtils.h"

namespace {

constexpr auto repairOrderFailed = "保存报修失败";

} // namespace

void DeviceRepairScreenMediator::viewAdded()
{
    // The department's reasons are used only when both lists are there. If maintReasons is
    // missing, the choice gets its placeholder, whose empty code checkReason turns down.
    const bool hasOwnReasons = theModel.maintReasons && theModel.deptMaintReasons;
    resetEntries(hasOwnReasons ? theModel.deptMaintReasons : theModel.maintReasons);
    m_department.reset(theModel.departments);
    m_period.reset(DateUtils::bizDate());
    m_sms = false;
    m_reporter.clear();
    m_phone.clear();
    emit changed();
}

bool DeviceRepairScreenMediator::check() const
{
    // Stops at the first check that fails, so the later ones raise no message of their own.
    return m_period.check() && showing.require(!m_department.code().isEmpty(), "请选择部门") && checkReason();
}

void DeviceRepairScreenMediator::submit()
{
    if (!check())
        return;
    RepairBase order = repairOrder();
    order.sdatetime = m_period.begDate();
    order.edatetime = m_period.endDate();
    order.dept = m_department.code();
    order.deptDescript = m_department.descript();
    order.reporter = m_reporter;
    order.phone = m_phone;
    order.isRoom = "F";
    order.repairer = repairer(m_sms);
    save(&DeviceRepairScreenMediator::updateRoomRepair_ResultHander,
         &DeviceRepairScreenMediator::updateRoomRepair_FaultHandler)
        .saveRepairBase(order, repairType);
}

void DeviceRepairScreenMediator::updateRoomRepair_ResultHander(const amf::Value&)
{
    showing.succeed("操作成功");
}

void DeviceRepairScreenMediator::updateRoomRepair_FaultHandler(const Fault& fault)
{
    showing.showFault(fault, repairOrderFailed);
}
