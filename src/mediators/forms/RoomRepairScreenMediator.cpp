/*
 * Turns the chosen state, period and reason into either a direct room state change or a repair
 * order that carries the change. viewAdded() sets the form up, submit() asks for confirmation, and
 * ooRmSure_triggered_hander() checks the entries and sends one of the two requests. Both go
 * through the same delegate(), so they share their reply handlers.
 */
#include "RoomRepairScreenMediator.h"

#include "entity/RoomStaChg.h"
#include "mediators/rooms/RoomList.h"
#include "util/DateUtils.h"

namespace {

constexpr auto outOfOrder = "OOO";
constexpr auto locked = "OS";
constexpr auto noChange = "N";

/// A repair that starts today starts now, and not last midnight.
QDateTime startOfRepair(const QDateTime& day)
{
    const QDateTime now = DateUtils::serverTime();
    // Today's start loses its milliseconds, so 14:05:09.730 becomes 14:05:09.000. Any other day is
    // returned as given.
    return DateUtils::dateCompare(day, now) == 0 ? now.addMSecs(-now.time().msec()) : day;
}

RepairBase withStateChange(RepairBase order, const RoomStaChg& change)
{
    order.sdatetime = startOfRepair(change.dateBegin);
    order.edatetime = change.dateEnd;
    // OOO becomes O and OS becomes S. Everything else, an empty type included, ends as N.
    order.isRmstaChange = change.chgType == outOfOrder ? "O" : change.chgType == locked ? "S" : "N";
    return order;
}

constexpr auto repairStateFailed = "设置维修房/锁定房失败";

} // namespace

RoomRepairScreenMediator::RoomRepairScreenMediator(const Beans& beans)
    : RoomFormMediator(beans)
{
    connect(&m_state, &CodeChoice::change, this, &RoomRepairScreenMediator::pickState_triggeredHander);
}

void RoomRepairScreenMediator::viewAdded()
{
    Rows states{CodeChoice::entry(outOfOrder, "维修")};
    if (!theModel.isNoMessageEdition())
        states.insert(states.end(),
                      {CodeChoice::entry(locked, "锁定"), CodeChoice::entry(noChange, "不关联房态")});
    m_state.reset(states);
    m_sms = false;
    check_changeHander(offersRepairOrder() && theModel.isRepair == "T");

    takeRooms();
    m_period.reset(DateUtils::serverTime());
    resetEntries(theModel.maintReasons);
    showing.requireRightOrLeave(Right::OutOfOrder);
}

void RoomRepairScreenMediator::pickState_triggeredHander()
{
    // The no-change state leaves the reasons on offer as they are. For the other two states, a
    // missing list is offered as an empty one.
    if (chgType() != noChange)
        m_reason.offer((chgType() == locked ? theModel.lockReasons : theModel.maintReasons).value_or(Rows()));
}

void RoomRepairScreenMediator::check_changeHander(bool ticked)
{
    m_filesRepairOrder = ticked;
    // Unticking clears m_sms, and ticking again doesn't bring it back.
    m_sms = m_sms && ticked;
    emit optionsChanged();
}

void RoomRepairScreenMediator::submit()
{
    const QString question =
        chgType() == noChange
            ? "是否不关联房态修改?"
            : RoomList::fromText(roomStr()).question(chgType() == locked ? "锁定房" : "维修房");
    showing.confirm(question, [this] { ooRmSure_triggered_hander(); });
}

bool RoomRepairScreenMediator::check() const
{
    return m_period.check() && showing.require(!chgType().isEmpty(), "请选择修改状态") && checkReason();
}

void RoomRepairScreenMediator::ooRmSure_triggered_hander()
{
    // The entries are checked only now, after the user has confirmed, and a failure sends nothing.
    if (!check())
        return;
    RoomStaChg change;
    change.chgType = chgType();
    change.dateBegin = m_period.begDate();
    change.dateEnd = m_period.endDate();
    change.reason = m_reason.code();
    change.remark = m_remark;

    if (m_filesRepairOrder) {
        RepairBase order = withStateChange(repairOrder(), change);
        order.repairer = repairer(m_sms);
        fileRepairOrder(delegate(), order);
    } else if (change.chgType == noChange) {
        // With neither an order nor a state change there is nothing to send, so the user is asked
        // to choose one of them.
        showing.alert("请选择状态或者勾选工程保修?", "系统提示");
    } else {
        delegate().saveRoomStaOS(roomStr(), change.dateBegin, change.dateEnd, change.chgType, change.reason,
                                 change.remark);
    }
}

ZiruVerFacadeDelegate RoomRepairScreenMediator::delegate()
{
    // All three callbacks empty theModel.roomStr. The form's own roomStr() is a copy taken on
    // opening, so it outlasts them.
    return save(&RoomRepairScreenMediator::updateRoomStaOS_ResultHander,
                &RoomRepairScreenMediator::updateRoomStaOS_FaultHandler,
                [this](const amf::Value&) { theModel.roomStr.clear(); });
}

void RoomRepairScreenMediator::updateRoomStaOS_ResultHander(const amf::Value&)
{
    theModel.roomStr.clear();
    showing.succeed("操作成功");
}

void RoomRepairScreenMediator::updateRoomStaOS_FaultHandler(const Fault& fault)
{
    theModel.roomStr.clear();
    showing.showFault(fault, repairStateFailed);
}
