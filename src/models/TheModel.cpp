/*
 * Builds the server queries from the loaded hotel's state, and guards the message list against
 * answers that arrive out of order.
 */
#include "TheModel.h"

#include "util/ServerUrlUtil.h"

namespace {

// A template because both query types carry the same three scope fields without sharing a function
// here.
template <typename Query>
Query withinScope(const HotelData& hotel)
{
    // At most one field is filled; with any other control type, the empty one included, the query
    // stays unrestricted.
    Query query;
    if (hotel.workStationControlType == "building")
        query.building = hotel.workStationControlStr;
    else if (hotel.workStationControlType == "floor")
        query.floor = hotel.workStationControlStr;
    else if (hotel.workStationControlType == "roomNo")
        query.rmnoStr = hotel.workStationControlStr;
    return query;
}

} // namespace

bool TheModel::isNoMessageEdition() const
{
    return ServerUrlUtil::isNoMessageEdition(hotelClientType, hotelClientVersion);
}

Row TheModel::getCodeTransaction(const Text& taCode) const
{
    const auto row = std::find_if(codeTransaction.rbegin(), codeTransaction.rend(),
                                  [&](const Row& candidate) { return candidate["code"].toText() == taCode; });
    return row == codeTransaction.rend() ? Row() : *row;
}

RoomStaQueryDto TheModel::roomQuery() const
{
    auto query = withinScope<RoomStaQueryDto>(*this);
    if (roomStaClass) {
        query.orderByColumn = roomStaClass->orderByColumn;
        query.orderBySql = roomStaClass->orderBySql;
    }
    return query;
}

bool TheModel::takeMessages(quint64 asked, const Rows& rows, MessageItem::Remark remark)
{
    // If queries 4 and 5 are out and 5 is answered first, `messagesShown` becomes 5 and the late
    // answer to 4 is dropped. An equal number is still taken.
    if (asked < messagesShown)
        return false;
    messagesShown = asked;
    messageList = MessageItem::fromRows(rows, remark);
    return true;
}

RoomCheckQueryDto TheModel::messageQuery() const
{
    auto query = withinScope<RoomCheckQueryDto>(*this);
    query.checkType = receiptMsgType;
    return query;
}
