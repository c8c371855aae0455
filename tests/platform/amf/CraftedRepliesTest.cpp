/*
 * Decodes replies from the crafted shapes with the client's own reader and checks that they hold
 * what the fuzzer and the other tests count on. Shapes are picked by name and given a count,
 * wrapped in a packet, decoded to a value, and then compared as a short sketch, looked at member
 * by member, or turned into records. Size limits and the seed files written from the shapes are
 * checked here too. Tests that use a schema or records call RpcClassAliasManager::init() first.
 */
#include "support/CraftedReplies.h"
#include "business/RpcClassAliasManager.h"
#include "dto/RealTimeRoomStaPag.h"
#include "platform/amf/Packet.h"
#include "support/Printers.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

using amf::List;
using amf::Value;

namespace {

// Throws instead of asserting, because a fatal assertion cannot leave a function that returns a
// value; the throw fails the calling test. The value is returned by itself, so callers need not
// keep the packet.
Value decoded(const QByteArray& value, amf::Reader::Records records = amf::Reader::Records::Generic)
{
    const auto packet = amf::Packet::decode(crafted::packetOf(value), records);
    if (!packet || packet->bodies.size() != 1)
        throw std::runtime_error("not a reply of one body");
    return packet->bodies[0].value;
}

/// A value in brief: each run of like items, or of like members whose names differ only in their digits, once
/// with its length, and an object that was met before as "same". Whether lists share their items is the
/// reader's business, and shows nothing.
class Sketch {
public:
    // Recurses through listOf and objectOf. Text of up to eight characters is quoted whole, so
    // '12345678' stays readable, while nine characters give only text(9).
    QString of(const Value& value)
    {
        switch (value.kind()) {
        case Value::Kind::Null:
            return "null";
        case Value::Kind::Integer:
            return "int";
        case Value::Kind::Number:
            return "num";
        case Value::Kind::Date:
            return "date";
        case Value::Kind::Text:
            return value.text()->size() <= 8 ? "'" + *value.text() + "'"
                                             : QString("text(%1)").arg(value.text()->size());
        case Value::Kind::Array:
        case Value::Kind::Collection:
            return listOf(value);
        case Value::Kind::Object:
            // The object is noted as seen before its members are visited, so a later reference to
            // it, even from within, gives "same" and is not walked again.
            return seen(value.memberValues()) ? "same" : objectOf(value);
        default:
            return "other";
        }
    }

private:
    // An object is known by the address of its member list, so two equal objects that were sent
    // separately still count as two. Asking also records it: a second call for the same list
    // returns true.
    bool seen(const List& members) { return !m_seen.insert(&members).second; }

    QString listOf(const Value& list)
    {
        QStringList items;
        for (const Value& item : list.items())
            items.append(of(item));
        return (list.kind() == Value::Kind::Collection ? "coll[" : "[") + runs(items) + "]";
    }

    QString objectOf(const Value& object)
    {
        QStringList members;
        for (qsizetype member = 0; member < object.traits().names.size(); ++member) {
            QString name = object.traits().names[member];
            // Digits give way to # so that numbered members can form a run: s0:null and s1:null
            // both become s#:null, and a name of digits alone becomes #. The name is a copy, so
            // the traits keep theirs.
            members.append(name.replace(QRegularExpression("[0-9]+"), "#") + ":"
                           + of(object.memberValues()[std::size_t(member)]));
        }
        // Keeps what follows the last dot of the class name. An object without a class name starts
        // at the brace, as in {a:null}.
        return object.traits().className.section('.', -1) + "{" + runs(members) + "}";
    }

    // Joins neighbours only: a, a, b, a becomes a*2,b,a, so the order of the items still shows. A
    // part equals itself, so end moves past start in each round and the loop ends.
    static QString runs(const QStringList& parts)
    {
        QStringList joined;
        for (qsizetype start = 0, end = 0; start < parts.size(); start = end) {
            while (end < parts.size() && parts[end] == parts[start])
                ++end;
            joined.append(end - start == 1 ? parts[start]
                                           : QString("%1*%2").arg(parts[start]).arg(end - start));
        }
        return joined.join(',');
    }

    // Holds addresses, which mean something only while the sketched value lives. Use a new Sketch
    // for each value.
    std::set<const List*> m_seen;
};

} // namespace

TEST(CraftedReplies, EachShapeIsWhatItsNameSays)
{
    const QString room = "RealTimeRoomSta{rmno:'0101',roomSta:'R',id:num}";
    const QString board = "RealTimeRoomStaPag{rtrs:coll[%1]}";
    // Name of the shape, count given to it, expected sketch. What the count multiplies differs by
    // shape: nulls inside the collections, rooms on a board, or digits in a text, as 8 gives
    // '12345678'. The collections around nulls come out as a single one, whether the name says 8,
    // 32 or 62.
    const std::tuple<const char*, qsizetype, QString> cases[]{
        {"collections-8-around-nulls", 3, "coll[null*3]"},
        {"collections-32-around-nulls", 3, "coll[null*3]"},
        {"collections-62-around-nulls", 3, "coll[null*3]"},
        {"collections-8-of-references", 3, "[[null*3],coll[null*3]*8]"},
        {"collections-32-of-references", 2, "[[null*2],coll[null*2]*32]"},
        {"collections-62-of-references", 2, "[[null*2],coll[null*2]*62]"},
        {"rooms-of-513-unknown-members", 2, board.arg("RealTimeRoomSta{extra#:null*513}*2")},
        {"rooms-of-513-ids", 2, board.arg("RealTimeRoomSta{id:int*513}*2")},
        {"room-of-room-numbers", 4, "RealTimeRoomSta{rmno:'0101'*4}"},
        {"room-of-room-numbers", 200'000, "RealTimeRoomSta{rmno:'0101'*200000}"}, // a header of four bytes
        {"dynamic-objects-of-own-names", 3, "[GuestNote{s#:null*1000,d#:null}*3]"},
        {"digits-in-2-number-fields", 8, "RealTimeRoomStaPag{countNumber:'12345678',cleanRoom:'12345678'}"},
        {"empty-lists", 3, "[[]*3]"},
        {"empty-lists-in-map", 3, "{k:null,#:[]*3}"},
        {"nulls", 3, "[null*3]"},
        {"named-members", 3, "{m#:null*3}"},
        {"room-then-nulls", 3, board.arg(room + ",null*3")},
        {"4097-rooms-then-nulls", 2, board.arg(room + "*4097,null*2")},
        {"maps", 3, "[{a:null}*3]"},
        {"dates", 3, "[date*3]"},
        {"texts", 3, "['0','1','2']"},
        {"empty-rooms", 3, board.arg("RealTimeRoomSta{}*3")},
        {"plain-objects", 3, "[GuestNote{}*3]"},
        {"references-to-one-room", 3, board.arg(room + ",same*2")},
    };
    for (const auto& [name, count, sketch] : cases) {
        SCOPED_TRACE(name);
        // The decoded value is a temporary that lives to the end of this statement, so the
        // addresses that the sketch collects stay valid throughout.
        EXPECT_EQ(Sketch().of(decoded(crafted::shape(name).value(count))), sketch);
    }
}

TEST(CraftedReplies, DigitsAreOneTextThatNumberFieldsOfABoardReferTo)
{
    RpcClassAliasManager::init();
    using Field = amf::Schema<RealTimeRoomStaPag>::Field;
    const auto& schema = amf::Schema<RealTimeRoomStaPag>::instance();
    for (const auto& [name, members] :
         {std::pair("digits-in-25-number-fields", 25), {"digits-in-2-number-fields", 2}}) {
        SCOPED_TRACE(name);
        const Value board = decoded(crafted::shape(name).value(1000));
        ASSERT_EQ(board.traits().names.size(), members);
        for (qsizetype member = 0; member < members; ++member) {
            // The names and fields of a schema run in parallel: the index of a name is the index
            // of its field.
            const auto field =
                schema.fields.at(std::size_t(schema.names.indexOf(board.traits().names[member])));
            EXPECT_TRUE(field.kind == Field::Kind::Integer || field.kind == Field::Kind::Number);
            const QString* digits = board.memberValues()[std::size_t(member)].text();
            ASSERT_TRUE(digits);
            EXPECT_EQ(digits->size(), 1000);
            // Compares addresses, not characters: equal pointers show that the members share one
            // buffer, where equal copies of the digits would differ.
            EXPECT_EQ(digits->constData(), board.memberValues()[0].text()->constData());
        }
    }
}

// A hotel of 20,000 rooms is within what the client takes in, however full its rooms.
TEST(CraftedReplies, ABoardOfFullRoomsFillsEveryFieldOfEveryRoom)
{
    RpcClassAliasManager::init();
    const Value board = decoded(crafted::shape("full-rooms-then-null").value(20'000));
    const amf::List& items = board["rtrs"].items();
    // The 20,000 rooms and the null after them.
    ASSERT_EQ(items.size(), 20'001U);
    EXPECT_TRUE(items.back().isNull());
    const auto& schema = amf::Schema<RealTimeRoomSta>::instance();
    QStringList members = items.front().traits().names;
    QStringList fields = schema.names;
    // Sorted because the order of members in the reply need not be that of the schema. A member
    // named twice would still show as a difference.
    members.sort();
    fields.sort();
    EXPECT_EQ(members, fields) << "every field of the record, and no other";

    const QList<RealTimeRoomSta> rooms = amf::toRecord<RealTimeRoomStaPag>(board).value().rooms();
    // One fewer than the items: the null at the end makes no room.
    ASSERT_EQ(rooms.size(), 20'000);
    QSet<QString> numbers;
    for (const RealTimeRoomSta& room : rooms) {
        // Reads each field back from the finished record, so a member that was sent but lost in
        // the conversion is noticed as well.
        for (const auto& field : schema.fields)
            ASSERT_FALSE(field.value(room).isNull()) << room.rmno.str().toStdString();
        numbers.insert(room.rmno.str());
    }
    EXPECT_EQ(numbers.size(), 20'000) << "each room a number of its own";
}

TEST(CraftedReplies, ABoardOfFullRoomsReadsTheSameIntoRecords)
{
    RpcClassAliasManager::init();
    const QByteArray bytes = crafted::shape("full-rooms-then-null").value(2'000);
    // The typed reading makes records while it decodes; the generic one below leaves plain values
    // for toRecord to convert. Both must end in the same board, compared field by field through
    // toValue.
    const auto typed = amf::toRecord<RealTimeRoomStaPag>(decoded(bytes, amf::Reader::Records::Typed));
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->rooms().size(), 2'000);
    EXPECT_EQ(amf::toValue(*typed), amf::toValue(amf::toRecord<RealTimeRoomStaPag>(decoded(bytes)).value()));
}

TEST(CraftedReplies, TheLargestCountIsTheLastWithinTheLargestReply)
{
    for (const crafted::Shape& shape : crafted::shapes()) {
        SCOPED_TRACE(shape.name);
        // The two checks pin the limit from both sides: the largest count still fits, and one more
        // does not.
        EXPECT_LE(crafted::packetOf(shape.value(shape.largest())).size(), crafted::largestReply());
        EXPECT_GT(crafted::packetOf(shape.value(shape.largest() + 1)).size(), crafted::largestReply());
    }
}

TEST(CraftedReplies, SeedsAreWholeRepliesOfEachShapeUpToFourMegabytes)
{
    const QTemporaryDir temporary;
    // This folder does not exist yet, so writeSeeds has to make it, parent included.
    const QString folder = temporary.filePath("fuzz/seeds");
    ASSERT_TRUE(crafted::writeSeeds(folder));
    for (const crafted::Shape& shape : crafted::shapes()) {
        SCOPED_TRACE(shape.name);
        // The dot after the name keeps empty-lists from also matching the seeds of
        // empty-lists-in-map. QDir::Size sorts the largest first, so front() is the big seed and
        // back() the small one.
        const QFileInfoList seeds =
            QDir(folder).entryInfoList({QString(shape.name) + ".*"}, QDir::Files, QDir::Size);
        ASSERT_EQ(seeds.size(), 3);
        EXPECT_LE(seeds.front().size(), 4 << 20);
        EXPECT_GT(seeds.front().size(), 3 << 20);
        QFile small(seeds.back().filePath());
        ASSERT_TRUE(small.open(QIODevice::ReadOnly));
        // A seed is named after its shape and count: from nulls.3.x the base name is nulls.3, and
        // its second part is 3. The seed must equal, byte for byte, a reply built anew at that
        // count.
        const qsizetype count = seeds.back().completeBaseName().section('.', 1, 1).toLongLong();
        EXPECT_EQ(small.readAll(), crafted::packetOf(shape.value(count)));
    }
}
