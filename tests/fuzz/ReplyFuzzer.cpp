#include "Fuzzer.h"
#include "business/RpcClassAliasManager.h"
#include "models/MessageItem.h"
#include "platform/remoting/Channel.h"
#include "platform/remoting/Fault.h"
#include "property/RegisteredRecords.h"
#include "property/ReplyProperty.h"
#include "support/CraftedReplies.h"
#include "util/DateUtils.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <algorithm>
#include <map>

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
            field.assign(record, inLine.at(field.kind), amf::Filling::direct());
            continue;
        }
        const auto fits = [&](const amf::Value& sample) {
            field.assign(record, sample, amf::Filling::direct());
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
    require(amf::registeredRecords().size() == RegisteredRecords::count,
            "the fuzzer knows every registered class");
    if (const QString folder = qEnvironmentVariable("TAVLO_SEEDS"); !folder.isEmpty()) {
        writeSeeds(folder, RegisteredRecords());
        require(crafted::writeSeeds(folder), "the crafted replies are written");
    }
    return 0;
}

void fuzz(const QByteArray& input)
{
    static const SystemClock clock;

    if (const auto promise = property::brokenPromiseInTime(input))
        qFatal("broken: %s", promise->c_str());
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
