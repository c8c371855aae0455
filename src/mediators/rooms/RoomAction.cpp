/*
 * Builds the entries of the room screen's list, from the room's state, for a guest in house, or
 * from a room-check message. Nothing is carried out here: an entry only pairs a label and an icon
 * with the code of its event. The order of appending is the order in the list.
 */
#include "RoomAction.h"

#include "RoomCheckRecords.h"

using enum RoomAction::Code;

namespace {

constexpr auto detailIcon = "room_detail_Texture";
constexpr auto repairIcon = "room_repair_Texture";
constexpr auto messageIcon = "room_message_Texture";

RoomAction minibar()
{
    return {"迷你吧", showPay, "room_pay_Texture"};
}

RoomAction rental()
{
    return {"物品租赁", showRental, messageIcon};
}

/// The first step and the finishing step, as far as they are still to do.
QList<RoomAction> openSteps(const QString& checkType, const QString& sta)
{
    QList<RoomAction> steps;
    if (checkType == "CI")
        steps = {{"开房", showOpenHouse, messageIcon}, {"开毕", showOpenOver, messageIcon}};
    else if (checkType == "CO" || checkType == "CO2")
        steps = {{"查房", showCheckOut, messageIcon}, {"查毕", showCheckOutOver, messageIcon}};

    // A new check has both steps open. Once it is answered, mid(1) drops the first, so a CO check
    // keeps only 查毕. For a kind without steps the list is empty in either case.
    if (sta == roomChecks::NEW || sta == "I")
        return steps;
    return sta == roomChecks::ANSWERED ? steps.mid(1) : QList<RoomAction>();
}

} // namespace

QList<RoomAction> RoomAction::forState(const RealTimeRoomSta& room)
{
    const RoomAction repair{"维修房", showRepair, repairIcon};
    QList<RoomAction> actions;
    // A room in a state not named here starts with an empty list and gets only the temporary-state
    // and check entries below.
    if (room.roomSta == "R")
        actions = {{"脏房", showDirty, detailIcon}, repair};
    else if (room.roomSta == "D")
        actions = {{"干净房", showClean, detailIcon}, repair};
    else if (room.roomSta == "O" || room.roomSta == "S")
        actions = {{"解除维修", showJieRepair, repairIcon}};

    if (room.isTmp == "T")
        actions.append({"解除临时态", showJieTemporary, repairIcon});
    else
        actions.append({"临时态", showTemporary, repairIcon});
    actions.append({"检查房", showCheck, repairIcon});
    return actions;
}

QList<RoomAction> RoomAction::forFolio(bool isNoMessageEdition)
{
    if (isNoMessageEdition)
        return {minibar()};
    return {minibar(), {"查房", showActiveCheck, messageIcon}, rental()};
}

QList<RoomAction> RoomAction::setBtnRoomCheckEnable(const RoomCheckInfo& row)
{
    if (row.isNull())
        return {};
    const QString checkType = row["checkType"].toString();

    QList<RoomAction> actions;
    if (row["mSta"] == "I" || row["mSta"] == "S")
        actions.append(minibar());
    actions.append(openSteps(checkType, row["sta"].toString()));
    if (checkType == "QR")
        actions.append({"打扫完毕", qrCheckOver, messageIcon});
    else if (checkType == "MB")
        actions.append({"接收", receive, messageIcon});
    else
        actions.append(rental());
    return actions;
}
