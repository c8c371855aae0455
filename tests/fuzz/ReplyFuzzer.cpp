#include "Fuzzer.h"
#include "HeapWatch.h"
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
#include "support/CraftedReplies.h"
#include "util/DateUtils.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>

#include <algorithm>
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

/// The most that a decode may take on this build, with the sanitizers watching every access: a linear
/// reader stays well under it on any input, and one that reads anything twice for each reference, or
/// compares each member with all the others, passes it within a few hundred kilobytes.
constexpr qint64 nanosecondsPerByte = 1000;
constexpr qint64 nanosecondsAtLeast = 50'000'000;

/// Decodes the reply, and holds the reading to what it weighed: the heap never held more for it than the
/// reader's factor allows, whatever the bytes, and the time grew with the bytes and the weight alone.
std::optional<amf::Packet> decode(const QByteArray& input, amf::Reader::Records records, qint64& weighed)
{
    std::optional<amf::Packet> packet;
    QElapsedTimer timer;
    timer.start();
    const std::size_t peak =
        HeapWatch::peakDuring([&] { packet = amf::Packet::decode(input, records, weighed); });
    const qint64 spent = timer.nsecsElapsed();
    if (qint64(peak) > amf::Reader::peakFactor * weighed + amf::Reader::fixedBytes)
        qFatal("broken: a decode holds no more of the heap than its weight allows (%s: %lld bytes held, %lld "
               "weighed)",
               records == amf::Reader::Records::Typed ? "typed" : "generic", qint64(peak), weighed);
    const qint64 units = input.size() + weighed / amf::Reader::bytesPerWeight;
    require(spent <= nanosecondsPerByte * units + nanosecondsAtLeast, "a decode takes time by its bytes");
    return packet;
}

void compare(const std::optional<amf::Packet>& typed, qint64 typedWeight, const QByteArray& input)
{
    qint64 genericWeight = 0;
    const auto generic = decode(input, amf::Reader::Records::Generic, genericWeight);
    require(typed.has_value() == generic.has_value(), "the bytes are a packet either way");
    require(typedWeight == genericWeight, "the bytes weigh the same either way");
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

/// A record of the class with every field filled: those of the kinds that a board holds thousands of, which
/// are read in line, from the table; any other with the first of `others` that it gives back as it was given.
template <typename R>
R sampleOf(const amf::List& others)
{
    using Kind = typename amf::Schema<R>::Field::Kind;
    const std::map<Kind, amf::Value> inLine{
        {Kind::Text, "T"},
        {Kind::Number, 12.5},
        {Kind::Integer, 3},
        {Kind::Date, QDateTime(QDate(2024, 3, 5), QTime(12, 0), Qt::UTC)}};
    R record;
    for (const auto& field : amf::Schema<R>::instance().fields) {
        if (inLine.contains(field.kind)) {
            field.assign(record, inLine.at(field.kind));
            continue;
        }
        const auto fits = [&](const amf::Value& sample) {
            field.assign(record, sample);
            return field.value(record) == sample;
        };
        require(std::ranges::any_of(others, fits), "every field takes a sample");
    }
    return record;
}

/// What a field of any other kind may hold: a price, a guest's rows, a hotel's logo, and with `nested` a
/// record and a list of two records of each class, themselves filled but for their own nested records. An
/// empty list and null come last, for the nested records of those.
template <typename... Records>
amf::List samplesOf(RecordTypes<Records...> classes, bool nested)
{
    const amf::Value guest = amf::Value::map({{"name", "李"}, {"arrival", 12.5}});
    amf::List samples{12.5, amf::Value::collection({guest, guest}), amf::Value::bytes("\x89PNG")};
    if (nested) {
        const amf::List plain = samplesOf(classes, false);
        for (const amf::Value& record : {amf::toValue(sampleOf<Records>(plain))...})
            samples.insert(samples.end(), {record, amf::Value::collection({record, record})});
    }
    samples.insert(samples.end(), {amf::Value::collection(), amf::Value()});
    return samples;
}

/// One of each registered record, filled, as the answer of a captured reply, so that the fuzzer starts from
/// every class and its nested records and not from the captured few.
template <typename R>
QByteArray seedOf(const amf::Packet& reply, const amf::List& samples)
{
    amf::Packet packet = reply;
    packet.bodies.at(0).value = packet.bodies.at(0).value.with("body", amf::toValue(sampleOf<R>(samples)));
    return packet.encode();
}

template <typename... Records>
void writeSeeds(const QString& folder, RecordTypes<Records...>)
{
    QFile capture(TEST_DATA "/captures/ping.reply.amf");
    require(capture.open(QIODevice::ReadOnly), "the captured reply is there");
    const amf::Packet reply = amf::Packet::decode(capture.readAll(), amf::Reader::Records::Generic).value();
    QDir().mkpath(folder);
    const amf::List samples = samplesOf(RecordTypes<Records...>(), true);
    for (const auto& [name, bytes] :
         {std::pair(QString(amf::classAlias<Records>), seedOf<Records>(reply, samples))...}) {
        QFile seed(folder + "/" + name + ".reply.amf");
        require(seed.open(QIODevice::WriteOnly) && seed.write(bytes) == bytes.size(), "a seed is written");
    }
}

} // namespace

// With TAVLO_SEEDS set, writes a seed for every registered class into that folder first, and the replies that
// a broken server or a tampered line could bring, small ones and ones of a few megabytes.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    RpcClassAliasManager::init();
    require(amf::registeredRecords().size() == Registered::count, "the fuzzer knows every registered class");
    if (const QString folder = qEnvironmentVariable("TAVLO_SEEDS"); !folder.isEmpty()) {
        writeSeeds(folder, Registered());
        require(crafted::writeSeeds(folder), "the crafted replies are written");
    }
    return 0;
}

void fuzz(const QByteArray& input)
{
    static const SystemClock clock;

    qint64 weighed = 0;
    const auto packet = decode(input, amf::Reader::Records::Typed, weighed);
    compare(packet, weighed, input);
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
