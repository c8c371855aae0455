#include "Fuzzer.h"
#include "business/RpcClassAliasManager.h"
#include "dto/RealTimeRoomStaPag.h"
#include "dto/RoomToopTip.h"
#include "dto/UserDto.h"
#include "entity/CodeArticle.h"
#include "entity/RoomStaClass.h"
#include "entity/SysOption.h"
#include "models/MessageItem.h"
#include "platform/amf/Packet.h"
#include "platform/remoting/Channel.h"
#include "platform/remoting/Fault.h"
#include "util/DateUtils.h"

#include <QJsonDocument>

namespace {

template <typename... Records>
void readAs(const amf::Value& result)
{
    (amf::toRecord<Records>(result), ...);
    (amf::toRecords<Records>(result), ...);
}

/// Records read straight from the bytes are those that a tree of values would fill.
template <typename... Records>
void compareAs(const amf::Value& typed, const amf::Value& generic)
{
    const auto same = [](const auto& one, const auto& other) {
        return amf::toValue(one) == amf::toValue(other);
    };
    require((same(amf::toRecord<Records>(typed), amf::toRecord<Records>(generic)) && ...),
            "a record is the same read either way");
    require((same(amf::toRecords<Records>(typed), amf::toRecords<Records>(generic)) && ...),
            "a list of records is the same read either way");
}

void compare(const std::optional<amf::Packet>& typed, const QByteArray& input)
{
    const auto generic = amf::Packet::decode(input, amf::Reader::Records::Generic);
    require(typed.has_value() == generic.has_value(), "the bytes are a packet either way");
    if (!typed)
        return;
    require(typed->bodies.size() == generic->bodies.size(), "as many bodies either way");
    for (std::size_t body = 0; body < typed->bodies.size(); ++body) {
        const amf::Value& value = typed->bodies[body].value;
        require(value == generic->bodies[body].value, "a body is the same value either way");
        compareAs<RealTimeRoomStaPag, RealTimeRoomSta, RoomToopTip, UserDto, SysOption, CodeArticle>(
            value["body"], generic->bodies[body].value["body"]);
    }
    require(typed->encode() == generic->encode(), "a packet writes the same either way");
}

void readAsRows(const Rows& rows)
{
    MessageItem::fromRows(rows, MessageItem::Remark::Trimmed);
    for (const Row& row : rows) {
        for (const amf::Value& value : row.memberValues()) {
            numbers::toTwoDecimals(value.toNumber());
            DateUtils::format(value);
        }
    }
}

void read(const amf::Value& result)
{
    readAs<RealTimeRoomStaPag, RealTimeRoomSta, RoomStaClass, SysOption, CodeArticle>(result);
    readAsRows(result.items());
    if (const auto detail = amf::toRecord<RoomToopTip>(result))
        readAsRows(detail->lrif);
    if (const auto login = amf::toRecord<UserDto>(result)) {
        DateUtils::setBizDate(login->bizDate);
        require(QJsonDocument::fromJson(BaseEntity::toJson(*login).toUtf8()).isObject(),
                "any login record makes a JSON header");
    }
}

} // namespace

void fuzz(const QByteArray& input)
{
    static const SystemClock clock;
    [[maybe_unused]] static const bool hasAliases = (RpcClassAliasManager::init(), true);

    const auto packet = amf::Packet::decode(input);
    compare(packet, input);
    if (!packet || packet->bodies.empty())
        return;

    // The reply is taken for the answer to whichever call it names.
    const amf::Packet::Body& body = packet->bodies.front();
    const Answer answer =
        Channel::answerIn({HttpReply::Outcome::Answered, true, 200, input}, body.target.section('/', 0, 1),
                          body.value["correlationId"].toString());
    DateUtils::setLastTimestamp(answer.message["timestamp"].toNumber());
    DateUtils::format(DateUtils::serverTime());
    Fault::fromMessage(answer.message);
    read(body.value["body"]);
    packet->encode(); // as the traffic statistics do
}
