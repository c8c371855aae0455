/*
 * Holds the AMF codec, and the number and date conversions of its values, to captured traffic and
 * to cases written out by hand. Captures are decoded as packets, turned into the notation of their
 * JSON files and compared, then encoded and decoded once more. Single values skip the packet:
 * read() takes them from hex and written() gives them back as hex. The remaining tests cover how
 * numbers and dates are read from text, how numbers are written as text, and how repeated classes
 * and texts are kept small.
 */
#include "Captures.h"
#include "platform/amf/Numbers.h"
#include "platform/amf/Reader.h"
#include "platform/amf/Writer.h"
#include "support/Printers.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <bit>

using amf::Packet;
using amf::Value;

namespace {

QStringList captureNames()
{
    QStringList names = QDir(TEST_DATA "/captures").entryList({"*.json"}).replaceInStrings(".json", "");
    // A missing folder gives an empty list, and the loops over the captures would then pass
    // without checking anything.
    EXPECT_GE(names.size(), 15);
    return names;
}

/// In the notation of the captures' JSON files.
QJsonValue notation(const Value& value)
{
    using Kind = Value::Kind;
    // Items and traits are asked of every value before its kind is known, so a text or a number
    // must answer with empty ones. The recursion ends there.
    QJsonArray items;
    for (const Value& item : value.items())
        items.append(notation(item));
    // A JSON object keeps no order of members, so this comparison does not see a changed order.
    // The comparison of bytes in WritesTheBytesThatTheBrokerAccepted does.
    QJsonObject members;
    for (const QString& name : value.traits().names)
        members.insert(name, notation(value[name]));
    if (!value.traits().className.isEmpty())
        members.insert("$alias", value.traits().className);

    switch (value.kind()) {
    case Kind::Flag:
        return value == Value(true);
    case Kind::Integer:
    case Kind::Number:
        // JSON has no NaN, so it is spelled as an object with a "$number" member.
        return std::isnan(value.toNumber()) ? QJsonValue(QJsonObject{{"$number", "NaN"}}) : value.toNumber();
    case Kind::Text:
        return value.toString();
    case Kind::Date:
        return QJsonObject{{"$date", value.toDateTime().toMSecsSinceEpoch()}};
    case Kind::Bytes:
        return QJsonObject{{"$bytes", QString(value.toBytes()->toHex())}};
    case Kind::Array:
        return items;
    case Kind::Collection:
        return QJsonObject{{"$collection", items}};
    case Kind::Object:
        return members;
    // Any kind not named above becomes JSON null.
    default:
        return {};
    }
}

// The assertions on the counts come before the indexing that relies on them. A failed one leaves
// only this function, and the calling test goes on with its next packet.
void expectPacket(const Packet& packet, const QJsonValue& expected)
{
    ASSERT_EQ(qsizetype(packet.headers.size()), expected["headers"].toArray().size());
    for (int i = 0; const Packet::Header& header : packet.headers) {
        const QJsonValue entry = expected["headers"][i++];
        EXPECT_EQ(header.name, entry["name"].toString());
        EXPECT_EQ(header.required, entry["required"].toBool());
        EXPECT_EQ(header.value.toString(), entry["value"].toString());
    }
    ASSERT_EQ(packet.bodies.size(), 1U);
    const QJsonValue body = expected["bodies"][0];
    EXPECT_EQ(packet.bodies[0].target, body["target"].toString());
    EXPECT_EQ(packet.bodies[0].response, body["response"].toString());
    EXPECT_TRUE(notation(packet.bodies[0].value) == body["value"])
        << testing::PrintToString(packet.bodies[0].value);
}

// fromHex skips whatever is not a hex digit, so the tests can put spaces between the parts of a
// value.
Value read(const QByteArray& hex)
{
    return amf::Reader(QByteArray::fromHex(hex)).readValue();
}

// Each call has a writer of its own, so no value is written as a reference to one from an earlier
// call.
QByteArray written(const Value& value)
{
    amf::Writer writer;
    writer.writeValue(value);
    return writer.bytes().toHex();
}

} // namespace

TEST(Codec, EveryCaptureDecodesToItsJson)
{
    for (const QString& name : captureNames()) {
        const QJsonDocument expected = QJsonDocument::fromJson(captured(name + ".json"));
        for (const QString side : {"request", "reply"}) {
            SCOPED_TRACE(qPrintable(name + ' ' + side));
            const Packet packet = Packet::decode(captured(name + '.' + side + ".amf")).value();
            expectPacket(packet, expected[side]);
            // What we encode may differ in bytes from the capture, but must still decode to the
            // same JSON.
            expectPacket(Packet::decode(packet.encode()).value(), expected[side]);
        }
    }
}

TEST(Codec, WritesTheBytesThatTheBrokerAccepted)
{
    for (const QString& name : captureNames()) {
        if (name == "ping" || name == "posting" || name == "rooms")
            continue; // these spell out again a class or a name that we refer back to
        const QByteArray accepted = captured(name + ".request.amf");
        EXPECT_EQ(Packet::decode(accepted).value().encode(), accepted) << qPrintable(name);
    }
}

TEST(Codec, NoCaptureDecodesWhenItIsCutShort)
{
    for (const QString& name : captureNames()) {
        const QByteArray whole = captured(name + ".reply.amf");
        // Covers each proper beginning of the reply, from no bytes at all to all but the last one.
        for (qsizetype size = 0; size < whole.size(); ++size)
            ASSERT_FALSE(Packet::decode(whole.first(size))) << qPrintable(name) << " cut to " << size;
    }
}

TEST(Codec, IntegersTakeTheFewestBytesAndBecomeDoublesWhenTheyDoNotFit)
{
    // The first three bytes carry 7 bits each behind a bit that says more follow, and a fourth
    // carries 8. So 128 is 81 00, and 2097152 is 80 c0 80 00, which is 64 times 32768. Integers
    // have 29 bits with the sign, from -268435456 to 268435455; one step beyond either end, the
    // marker changes from 04 to 05 and eight bytes of a double follow.
    const std::pair<int, QByteArray> cases[]{{127, "047f"},
                                             {128, "048100"},
                                             {16383, "04ff7f"},
                                             {16384, "04818000"},
                                             {2097151, "04ffff7f"},
                                             {2097152, "0480c08000"},
                                             {-1, "04ffffffff"},
                                             {268435455, "04bfffffff"},
                                             {-268435456, "04c0808000"},
                                             {268435456, "0541b0000000000000"},
                                             {-268435457, "05c1b0000001000000"}};
    for (const auto& [number, hex] : cases) {
        EXPECT_EQ(written(number), hex);
        EXPECT_EQ(read(hex).toNumber(), number);
    }
}

TEST(Codec, ReadsARareCharacterInBothFormsAndWritesTheStandardOne)
{
    // The byte after 06 is twice the length plus one. Here 0x11 means 8 bytes, since the character
    // comes as two surrogates of three bytes each between A and B. In the standard form below it
    // takes four bytes, so the length byte is 0x0d, for 6.
    EXPECT_EQ(read("0611 41 eda182edbeb7 42"), Value("A𠮷B"));
    EXPECT_EQ(read("060d 41 f0a0aeb7 42"), Value("A𠮷B"));
    EXPECT_EQ(written("𠮷"), "0609f0a0aeb7");
}

TEST(Codec, ReadsTheOtherShapesOfAMap)
{
    const Value map = Value::map({{"k", "v"}});
    // The same map wrapped in an ObjectProxy, whose class name of 29 bytes gives the length byte
    // 3b. The form below is an array with no numbered items and one named member.
    EXPECT_EQ(read("0a073b" + QByteArray("flex.messaging.io.ObjectProxy").toHex() + "0a0b01 036b 060376 01"),
              map);
    EXPECT_EQ(read("0901 036b 060376 01"), map);
}

TEST(Codec, NoneAndTheEmptyTextStayApart)
{
    EXPECT_EQ(written(Text()), "01");
    EXPECT_EQ(written(Text(QString())), "0601");
    EXPECT_TRUE(read("01").toText().isNone());
    EXPECT_EQ(read("0601").toText(), Text(""));
    EXPECT_NE(Text(), Text(""));
}

// Equal values may still travel as other bits: a price of -0, or a NaN of another payload, wherever they
// stand in a reply.
TEST(Codec, AValueIsIdenticalOnlyToTheBitWhereverItsNumbersStand)
{
    const double otherNaN = std::bit_cast<double>(quint64(0x7ff8000000000001));
    const auto inRecord = [](const Value& price) {
        return Value::object("com.velmora.entity.CodeArticle", {{"code", "A1"}, {"price", price}});
    };
    const std::tuple<const char*, Value, Value, bool> cases[]{
        {"the same record", inRecord(12.5), inRecord(12.5), true},
        {"-0 alone", -0.0, 0.0, false},
        {"-0 in a record", inRecord(-0.0), inRecord(0.0), false},
        {"a NaN in a list in a record", inRecord(Value::array({numbers::NaN})),
         inRecord(Value::array({otherNaN})), false},
    };
    for (const auto& [what, one, other, identical] : cases) {
        SCOPED_TRACE(what);
        // Equality of values takes any NaN for equal to any other and -0 for equal to 0, so only
        // isIdentical can tell these pairs apart.
        EXPECT_EQ(one, other);
        EXPECT_EQ(one.isIdentical(other), identical);
        EXPECT_EQ(other.isIdentical(one), identical);
    }
}

TEST(Numbers, AreWrittenAsTheShortestPlainText)
{
    // Plain digits reach from 0.000001 up to 1e20, and an exponent appears beyond them, as in
    // 1.5e-7 and 1e+21. The sign of -0 is dropped.
    const std::pair<double, QString> cases[]{
        {8, "8"},           {-12.5, "-12.5"},       {3000000001, "3000000001"},        {3e9, "3000000000"},
        {-0.0, "0"},        {0.000001, "0.000001"}, {1e20, "100000000000000000000"},   {1e21, "1e+21"},
        {1.5e-7, "1.5e-7"}, {numbers::NaN, "NaN"},  {0.1 + 0.2, "0.30000000000000004"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(numbers::toText(number), text);
}

TEST(Numbers, RoundToTheCentNearestToTheExactValue)
{
    // 0.125 is an exact half; 1.005, 1.115 and 2.675 only look like one, and lie below it.
    const std::pair<double, QString> cases[]{{0.125, "0.13"},  {-0.125, "-0.13"}, {1.005, "1.00"},
                                             {1.115, "1.11"},  {2.675, "2.67"},   {2.349, "2.35"},
                                             {-0.001, "0.00"}, {8, "8.00"},       {numbers::NaN, "NaN"}};
    // Exact halves go away from zero, so 0.125 and -0.125 differ only in sign, while -0.001
    // becomes a zero without a minus.
    for (const auto& [number, text] : cases)
        EXPECT_EQ(numbers::toTwoDecimals(number), text);
}

TEST(Numbers, AreReadFromTextsThatHoldNothingElse)
{
    EXPECT_EQ(Value(" 288.50 ").toNumber(), 288.5);
    EXPECT_EQ(Value("0xFF8800").toNumber(), 0xFF8800);
    // A number too large for a double counts as no number, just like a text with a unit or a
    // thousands separator.
    for (const char* text : {"", " ", "12元", "1,000", "0x", "inf", "1e999"})
        EXPECT_TRUE(std::isnan(Value(text).toNumber())) << text;

    // Long texts are read a faster way, which must come to the same.
    const QString zeros(40, '0');
    // Neither the digits nor the exponent can be judged alone: 1000 zeros before 123 would make it
    // vanish, but e1010 brings it back to 1.23e9. 9007199254740993 lies midway between two doubles
    // and goes to the even one, ending in 992, unless a later digit lifts it to 994.
    const std::pair<QString, double> longTexts[]{
        {zeros + "1.5e3", 1500},
        {"-" + zeros + "25.25", -25.25},
        {" " + zeros + "7 ", 7},
        {zeros + "1.5e3x", numbers::NaN},
        {zeros + "1元", numbers::NaN},
        {QString(400, '9'), numbers::NaN},
        {"1." + QString(400, '9'), 2},
        // Halfway between two doubles, and just beyond by a digit after the 900th.
        {"9007199254740993." + QString(900, '0'), 9007199254740992.0},
        {"9007199254740993." + QString(900, '0') + "1", 9007199254740994.0},
        {"0." + QString(1000, '0') + "123e1010", 1.23e9},
        {"-" + zeros + "0.000e5", -0.0},
        {zeros + "1e" + QString(100, '0') + "2", 100},
    };
    for (const auto& [text, number] : longTexts) {
        bool ok = false;
        // Qt's own reading of the trimmed text confirms which rows are finite numbers at all.
        const double characterWise = QStringView(text).trimmed().toDouble(&ok);
        EXPECT_EQ(ok && std::isfinite(characterWise), !std::isnan(number)) << text.toStdString();
        EXPECT_THAT(Value(text).toNumber(), testing::NanSensitiveDoubleEq(number)) << text.toStdString();
    }
}

TEST(Codec, ADateTextIsTheTimeItNamesOrAWallClockInTheDevicesZone)
{
    // In this zone 5 March has winter time, five hours behind UTC, and 5 July has summer time,
    // four hours behind. A bare noon in March is thus 17:00 UTC. The July text with -05:00 is also
    // 17:00 UTC, where the device's own offset would give 16:00.
    qputenv("TZ", "EST5EDT,M3.2.0,M11.1.0"); // before any text is read, when the zone is taken
    const auto wallClock = [](int month, int hour, int minute) {
        return QDateTime(QDate(2024, month, 5), QTime(hour, minute), Qt::LocalTime);
    };
    const std::pair<const char*, QDateTime> cases[]{
        {"2024-03-05 12:00:00", wallClock(3, 12, 0)},
        {" 2024-07-05T08:30:15.250 ", wallClock(7, 8, 30).addMSecs(15'250)},
        {"2024-07-05", wallClock(7, 0, 0)},
        {"2024-03-05T12:00:00Z", QDateTime(QDate(2024, 3, 5), QTime(12, 0), Qt::UTC)},
        {"2024-03-05T12:00:00+08:00", QDateTime(QDate(2024, 3, 5), QTime(4, 0), Qt::UTC)},
        {"2024-07-05 12:00:00-05:00", QDateTime(QDate(2024, 7, 5), QTime(17, 0), Qt::UTC)},
        {"2015-02-30", {}},
        {"soon", {}},
        {"", {}},
    };
    for (const auto& [text, date] : cases) {
        SCOPED_TRACE(text);
        const QDateTime read = Value(text).toDateTime();
        EXPECT_EQ(read.isValid(), date.isValid());
        // Valid dates are compared as instants, whatever zone each is expressed in; invalid ones
        // count as 0 on both sides.
        EXPECT_EQ(read.isValid() ? read.toMSecsSinceEpoch() : 0,
                  date.isValid() ? date.toMSecsSinceEpoch() : 0);
    }
}

// A reply may bring thousands of objects of a class of long names: writing it back finds the class again by
// the traits that its objects share, and a long text by its characters, without reading either again. A map
// and a collection, which share no traits, are two classes still.
TEST(Codec, WritesAClassAndALongTextOnceForAllThatShareThem)
{
    // The character takes three bytes in UTF-8, so the name takes 15,000. It serves as class name,
    // member name and member value of three objects, and the limit below leaves 200 bytes for
    // everything else: spelling it out twice would already break it.
    const QString name(5000, u'名');
    const auto traits = std::make_shared<const amf::Traits>(amf::Traits{name, {name}});
    amf::List items(3, Value::object(traits, {Value(name)}));
    // The map stands between two collections, so the second collection must refer back past it to
    // the right class.
    items.insert(items.end(), {Value::collection({1}), Value::map({{"a", 2}}), Value::collection({3})});
    const Value objects = Value::array(std::move(items));
    amf::Writer writer;
    writer.writeValue(objects);
    EXPECT_LT(writer.bytes().size(), 15'200) << "the name's 15,000 bytes once";
    EXPECT_TRUE(amf::Reader(writer.bytes()).readValue().isIdentical(objects));
}
