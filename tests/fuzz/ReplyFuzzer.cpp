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
