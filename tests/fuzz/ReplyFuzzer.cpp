#include "Fuzzer.h"
#include "business/RpcClassAliasManager.h"
#include "dto/LoginAppDto.h"
#include "dto/RealTimeRoomStaPag.h"
#include "dto/RoomCheckQueryDto.h"
#include "dto/RoomStaQueryDto.h"
#include "dto/RoomToopTip.h"
#include "dto/UserDto.h"
#include "entity/Account.h"
#include "entity/AccountArticle.h"
#include "entity/CodeArticle.h"
#include "entity/CodeTransaction.h"
#include "entity/RepairBase.h"
#include "entity/RoomCheck.h"
#include "entity/RoomStaClass.h"
#include "entity/SysOption.h"
#include "models/MessageItem.h"
#include "platform/amf/Packet.h"
#include "platform/remoting/Channel.h"
#include "platform/remoting/Fault.h"
#include "util/DateUtils.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <map>

namespace {

/// Every class that a reply may bring as a record.
template <typename... Records>
struct RecordTypes {
    static constexpr std::size_t count = sizeof...(Records);
};
using Registered =
    RecordTypes<LoginAppDto, UserDto, App, HotelGroup, WorkStation, User, Hotel, SysOption, RoomStaClass,
                RoomStaQueryDto, RealTimeRoomStaPag, RealTimeRoomSta, CodeArticle, RoomToopTip, RepairBase,
                Account, CodeTransaction, AccountArticle, RoomCheck, RoomCheckQueryDto>;

template <typename... Records>
void readAs(const amf::Value& result)
{
    (amf::toRecord<Records>(result), ...);
    (amf::toRecords<Records>(result), ...);
}

/// Records read straight from the bytes are those that a tree of values would fill, to the bit: a price of -0
/// charged as 0 is as wrong as any other.
template <typename... Records>
void compareAs(const amf::Value& typed, const amf::Value& generic)
{
    const auto same = [](const auto& one, const auto& other) {
        return amf::toValue(one).isIdentical(amf::toValue(other));
    };
    require((same(amf::toRecord<Records>(typed), amf::toRecord<Records>(generic)) && ...),
            "a record is the same read either way");
    require((same(amf::toRecords<Records>(typed), amf::toRecords<Records>(generic)) && ...),
            "a list of records is the same read either way");
}

template <typename... Records>
void compareAll(const amf::Value& typed, const amf::Value& generic, RecordTypes<Records...>)
{
    compareAs<Records...>(typed, generic);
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
        require(value.isIdentical(generic->bodies[body].value), "a body is the same value either way");
        compareAll(value["body"], generic->bodies[body].value["body"], Registered());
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

/// One of each registered record with every field of the kinds that a board holds filled in, as the
/// answer of a captured reply, so that the fuzzer starts from every class and not from the captured few.
template <typename R>
QByteArray seedOf(const amf::Packet& reply)
{
    R record;
    const QDateTime noon(QDate(2024, 3, 5), QTime(12, 0), Qt::UTC);
    for (const auto& field : amf::Schema<R>::instance().fields) {
        using Kind = typename amf::Schema<R>::Field::Kind;
        const std::map<Kind, amf::Value> samples{
            {Kind::Text, "T"}, {Kind::Number, 12.5}, {Kind::Integer, 3}, {Kind::Date, noon}};
        field.assign(record, samples.contains(field.kind) ? samples.at(field.kind) : amf::Value("1"));
    }
    amf::Packet packet = reply;
    packet.bodies.at(0).value = packet.bodies.at(0).value.with("body", amf::toValue(record));
    return packet.encode();
}

template <typename... Records>
void writeSeeds(const QString& folder, RecordTypes<Records...>)
{
    QFile capture(TEST_DATA "/captures/ping.reply.amf");
    require(capture.open(QIODevice::ReadOnly), "the captured reply is there");
    const amf::Packet reply = amf::Packet::decode(capture.readAll(), amf::Reader::Records::Generic).value();
    QDir().mkpath(folder);
    for (const auto& [name, bytes] :
         {std::pair(QString(amf::classAlias<Records>), seedOf<Records>(reply))...}) {
        QFile seed(folder + "/" + name + ".reply.amf");
        require(seed.open(QIODevice::WriteOnly) && seed.write(bytes) == bytes.size(), "a seed is written");
    }
}

} // namespace

// With TAVLO_SEEDS set, writes a seed for every registered class into that folder first.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    RpcClassAliasManager::init();
    require(amf::registeredRecordCount() == Registered::count, "the fuzzer knows every registered class");
    if (const QString folder = qEnvironmentVariable("TAVLO_SEEDS"); !folder.isEmpty())
        writeSeeds(folder, Registered());
    return 0;
}

void fuzz(const QByteArray& input)
{
    static const SystemClock clock;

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
