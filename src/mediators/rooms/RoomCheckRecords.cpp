#include "RoomCheckRecords.h"

#include "util/DateUtils.h"
#include "util/UserManager.h"

namespace {

RoomCheck copyOf(const RoomCheckInfo& row)
{
    RoomCheck check;
    check.id = row["id"].toNumber();
    check.checkType = row["checkType"].toText();
    check.rmno = row["rmno"].toText();
    check.accnt = row["accnt"].toText();
    check.remarkAsk = row["remarkAsk"].toText();
    check.remarkAnswer = row["remarkAnswer"].toText();
    check.createUser = row["createUser"].toText();
    check.createDatetime = row["createDatetime"].toDateTime();
    check.createDatetime2 = row["createDatetime2"].toDateTime();
    check.answerUser = row["answerUser"].toText();
    check.answerDatetime = row["answerDatetime"].toDateTime();
    return check;
}

RoomCheck inOwnHotel(RoomCheck check)
{
    check.hotelGroupId = UserManager::getHotelGroupId();
    check.hotelId = UserManager::getHotelId();
    return check;
}

} // namespace

RoomCheck roomChecks::getRoomCheckList(const RoomCheckInfo& row, const QString& flagSta)
{
    RoomCheck check = copyOf(row);
    check.sta = flagSta;
    check.answerUser = UserManager::getUserCode();
    check.answerDatetime = DateUtils::serverTime();
    return check;
}

RoomCheck roomChecks::updateRoomCheckSta(const RoomCheckInfo& row)
{
    const QString origin = "移动端操作";
    RoomCheck check = inOwnHotel(copyOf(row));
    check.sta = DONE;
    check.remarkAnswer = check.remarkAnswer.isEmpty() ? origin : check.remarkAnswer.str() + '-' + origin;
    check.doneUser = UserManager::getUserCode();
    check.doneDatetime = DateUtils::serverTime();
    return check;
}

RoomCheck roomChecks::activeCheckRecord(const Text& rmno, const Text& accnt)
{
    RoomCheck check = inOwnHotel({});
    check.checkType = "CO";
    check.sta = NEW;
    check.rmno = rmno;
    check.accnt = accnt;
    check.remarkAsk = "主动查房";
    return check;
}
