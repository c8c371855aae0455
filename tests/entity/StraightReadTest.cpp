/*
 * Reads the same AMF bytes twice, once straight into records and once into a generic tree, and
 * requires equal values, records, written bytes and faults. The small functions after the fixture
 * spell out wire bytes by hand, and `expectSameEitherWay` passes them through both ways of
 * reading. References in those bytes count objects in the order in which they start, so adding or
 * moving an object changes what later references mean. Further tests look at memory, shared items
 * and the form in which a number came.
 */
#include "business/RpcClassAliasManager.h"
#include "dto/RealTimeRoomStaPag.h"
#include "dto/RoomToopTip.h"
#include "dto/UserDto.h"
#include "entity/Account.h"
#include "entity/AccountArticle.h"
#include "entity/CodeArticle.h"
#include "entity/SysOption.h"
#include "platform/amf/Captures.h"
#include "platform/amf/Writer.h"
#include "support/Printers.h"

#include <QDir>

using amf::Packet;
using amf::Value;

namespace {

// Objects of a registered class are read straight into their records; with `Records::Generic` the same bytes
// become a tree of values that the records are filled from. Both must give the same records, the same values
// and the same faults, whatever kind each member comes in.
class StraightRead : public testing::Test {
protected:
    StraightRead() { RpcClassAliasManager::init(); }

    template <typename R>
    static void expectSameRecord(const Value& typed, const Value& generic)
    {
        // Also called for classes that the bytes do not hold, so a mismatch of class has to end
        // the same way on both sides.
        EXPECT_EQ(amf::toValue(amf::toRecord<R>(typed)), amf::toValue(amf::toRecord<R>(generic)));
        EXPECT_EQ(amf::toValue(amf::toRecords<R>(typed)), amf::toValue(amf::toRecords<R>(generic)));
    }

    template <typename... R>
    static void expectSameRecords(const Value& typed, const Value& generic)
    {
        (expectSameRecord<R>(typed, generic), ...);
    }

    static void expectSame(const Value& typed, const Value& generic)
    {
        EXPECT_EQ(typed, generic);
        EXPECT_TRUE(typed.isIdentical(generic));
        // The bytes also show the form a number came in, 04 for an integer and 05 for a double.
        EXPECT_EQ(written(typed), written(generic));
        expectSameRecords<UserDto, RealTimeRoomStaPag, RealTimeRoomSta, RoomToopTip, SysOption, CodeArticle,
                          Account, AccountArticle>(typed, generic);
    }

    static QByteArray written(const Value& value)
    {
        amf::Writer writer;
        writer.writeValue(value);
        return writer.bytes();
    }

    /// The value, or the fault, of bytes read either way.
    static std::pair<Value, std::string> read(const QByteArray& bytes, amf::Reader::Records records)
    {
        try {
            return {amf::Reader(bytes, records).readValue(), ""};
        } catch (const amf::DecodeError& error) {
            return {Value(), error.what()};
        }
    }

    static void expectSameEitherWay(const QByteArray& bytes, const std::string& fault)
    {
        const auto [typed, typedFault] = read(bytes, amf::Reader::Records::Typed);
        const auto [generic, genericFault] = read(bytes, amf::Reader::Records::Generic);
        EXPECT_EQ(typedFault, fault);
        EXPECT_EQ(genericFault, fault);
        // Without a fault the typed way has to give a record, so the outermost object must be of a
        // registered class. This keeps the test from comparing two generic trees. With a fault
        // both values are empty.
        EXPECT_EQ(typed.record() != nullptr, fault.empty());
        expectSame(typed, generic);
    }
};

// A few bytes of the wire, written out by hand where the writer would not: references to earlier objects, and
// members of other kinds than their fields.

QByteArray hex(const char* digits)
{
    // `fromHex` skips the spaces, which are there to group the digits.
    return QByteArray::fromHex(digits);
}

QByteArray name(const QByteArray& text)
{
    // A string starts with its length shifted left by one; the low bit 1 says that the text
    // follows instead of a reference. "rmno" gets 4 << 1 | 1 = 9. One byte of header suffices up
    // to 63 bytes of text.
    return char(text.size() << 1 | 1) + text;
}

QByteArray text(const QByteArray& content)
{
    return '\x06' + name(content);
}

QByteArray object(const QByteArray& className, const QList<QByteArray>& members, const QByteArray& values)
{
    // The header counts the members above four flag bits; 0011 says that the object and its class
    // description both follow in full. Three members give 0x33. The single byte holds up to seven
    // members, since eight would need the bit that announces another byte.
    QByteArray bytes = '\x0a' + QByteArray(1, char(members.size() << 4 | 0b0011)) + name(className);
    for (const QByteArray& member : members)
        bytes += name(member);
    return bytes + values;
}

/// A count or a header of the wire, below two million.
QByteArray u29(quint32 number)
{
    // Seven bits go into each byte, the lowest last, and each byte but the last has its top bit
    // set: 1043 becomes 88 13.
    QByteArray bytes(1, char(number & 0x7F));
    for (number >>= 7; number > 0; number >>= 7)
        bytes.prepend(char((number & 0x7F) | 0x80));
    return bytes;
}

QByteArray collection(int count, const QByteArray& items)
{
    // The header byte 07 marks a class that writes its own content, here one array: 09, the count,
    // and 01 for no named entries. `count` is not derived from `items`, so a test can promise more
    // than it brings. The collection and its array each take a number for references.
    return object("flex.messaging.io.ArrayCollection", {}, {}).replace(1, 1, "\x07") + '\x09'
           + u29(count << 1 | 1) + '\x01' + items;
}

QByteArray room(const QList<QByteArray>& members, const QByteArray& values)
{
    return object("com.velmora.entity.RealTimeRoomSta", members, values);
}

QByteArray page(const QList<QByteArray>& members, const QByteArray& values)
{
    return object("com.velmora.dto.RealTimeRoomStaPag", members, values);
}

const QByteArray plainRoom =
    room({"rmno", "roomSta", "id"}, text("0101") + text("R") + hex("05 4045000000000000"));

} // namespace

TEST_F(StraightRead, EveryCaptureGivesTheSameRecordsAndValuesEitherWay)
{
    for (const QString& name : QDir(TEST_DATA "/captures").entryList({"*.amf"})) {
        SCOPED_TRACE(qPrintable(name));
        const QByteArray bytes = captured(name);
        const Packet typed = Packet::decode(bytes).value();
        const Packet generic = Packet::decode(bytes, amf::Reader::Records::Generic).value();
        ASSERT_EQ(typed.bodies.size(), generic.bodies.size());
        for (std::size_t body = 0; body < typed.bodies.size(); ++body) {
            expectSame(typed.bodies[body].value, generic.bodies[body].value);
            expectSame(typed.bodies[body].value["body"], generic.bodies[body].value["body"]);
            const amf::List& items = generic.bodies[body].value.items();
            for (std::size_t item = 0; item < items.size(); ++item)
                expectSame(typed.bodies[body].value.items().at(item)["body"], items[item]["body"]);
        }
        EXPECT_EQ(typed.encode(), generic.encode());
    }
    // Proves that the straight way was taken at all; otherwise the comparisons above would have
    // set two generic trees side by side. The list of rooms is itself no record.
    EXPECT_TRUE(capturedResult("login").record());
    EXPECT_TRUE(capturedResult("rooms-2000").record());
    EXPECT_FALSE(capturedResult("rooms-2000")["rtrs"].record());
}

TEST_F(StraightRead, MembersOfEveryKindConvertAsFromAValue)
{
    const QByteArray date = hex("0801 4278de0f4d3c0000");
    const QByteArray farDate = hex("0801 7e37e43c8800759c"); // 1e300
    // An object of no class: 0b allows entries but fixes no members, the first 01 is the empty
    // class name and the second ends the entries.
    const QByteArray map = hex("0a0b01 01");
    // A reference is the object's number shifted left by one, with a low bit of 0. In a page that
    // starts with its room list, the page is 0, the collection 1, the array 2 and the first room
    // 3, so 0a02 is the collection, 0904 the array and 0a06 the first room. 0a09 is different: its
    // low bits 01 start a new object with an earlier class description, 9 >> 2 = 2, which comes
    // after those of the page and the collection.
    const std::tuple<const char*, std::string, QByteArray> cases[]{
        {"every field as it should be", "",
         room({"rmno", "updateTime", "hotelId", "names"},
              text("0101") + date + hex("05 4022000000000000 01"))},
        {"ids as texts and integers, texts as numbers and flags", "",
         room({"id", "hotelId", "names", "roomSta", "occSta"},
              text("41") + hex("0409 0405 03 05 4045000000000000"))},
        {"none in every kind of field, and the empty text", "",
         room({"id", "updateTime", "rmno", "names"}, hex("01 00 01") + text(""))},
        {"dates as texts, as numbers, out of range and referred to", "",
         room({"updateTime", "expand", "names"}, text("2024-03-05 12:00:00") + farDate + hex("0802"))},
        {"members the record does not know, and one given twice", "",
         room({"extra", "floor", "floor", "rmno"}, text("x") + text("01") + "\x01" + text("0102"))},
        {"a number and a date as texts, each given again as what they do not read as", "",
         room({"hotelId", "hotelId", "updateTime", "updateTime", "id"},
              text("12.5") + text("x") + text("2024-03-05 12:00:00") + hex("01 0604"))},
        {"a room list of every kind of item", "",
         page({"rtrs", "countNumber"},
              collection(7, plainRoom + hex("01") + map + hex("01 0a06")
                                + object("com.velmora.entity.App", {"code"}, text("A")) + plainRoom)
                  + hex("05 4008000000000000"))},
        {"later members that refer back to the list and its rooms", "",
         page({"rtrs", "all", "select", "updateTime"},
              collection(2, plainRoom + plainRoom) + hex("0a02 0a06 0904"))},
        {"rooms whose ids come as integers, one of them referred to later", "",
         page({"rtrs", "select"},
              collection(3, room({"rmno", "id"}, text("0101") + hex("0405")) + hex("0a09") + text("0102")
                                + hex("0407 0a09") + text("0103") + hex("01"))
                  + hex("0a08"))},
        {"rooms of two classes in one list", "",
         page({"rtrs"}, collection(2, plainRoom + room({"rmno"}, text("0201"))))},
        {"a room list as a plain array, and as a text", "",
         page({"rtrs", "rtrs"}, hex("090501") + plainRoom + plainRoom + text("none"))},
        {"a room that holds its own page", "cyclic reference",
         page({"rtrs"}, collection(1, room({"rmno", "names"}, text("1") + hex("0a00"))))},
        {"a room list that holds itself", "cyclic reference", page({"rtrs"}, collection(1, hex("0a02")))},
        {"a list cut short", "cut short", page({"rtrs"}, collection(3, plainRoom))},
        {"a nested login record", "",
         object("com.velmora.dto.UserDto", {"user", "bizDate"},
                object("com.velmora.entity.User", {"id", "name"}, text("7") + text("李")) + date)},
    };
    for (const auto& [what, fault, bytes] : cases) {
        SCOPED_TRACE(what);
        expectSameEitherWay(bytes, fault);
    }
}

TEST_F(StraightRead, APriceOfMinusZeroOrANegativeNaNComesBackToTheBit)
{
    const auto article = [](const char* bits) {
        return object("com.velmora.entity.CodeArticle", {"code", "price"}, text("A1") + hex(bits));
    };
    for (const char* price : {"05 8000000000000000", "05 fff8000000000001", "05 7ff8000000000001"}) {
        SCOPED_TRACE(price);
        // Minus zero equals zero and a NaN equals nothing, itself included, so the written bytes
        // have to show that sign and payload survive the record.
        const QByteArray bytes = article(price);
        expectSameEitherWay(bytes, "");
        EXPECT_EQ(written(read(bytes, amf::Reader::Records::Typed).first), bytes);
    }
}

// A reply may claim a million items, each a single byte, and bring the bytes for them after the list.
TEST_F(StraightRead, AListKeepsRoomOnlyForTheRecordsThatCameInIt)
{
    const int count = 100'000;
    // Cutting three bytes removes the empty array, 09 01 01, and leaves the bare start of a
    // collection, which the written array of nulls then fills.
    const QByteArray nulls = collection(0, {}).chopped(3) + written(Value::array(amf::List(count)));
    const QByteArray longText = written(QString(400'000, 'x'));
    const QByteArray emptyRoom = object("com.velmora.entity.RealTimeRoomSta", {}, {});
    const std::tuple<const char*, QByteArray, qsizetype> cases[]{
        {"nulls", page({"rtrs"}, nulls), 0},
        {"nulls, and a long member after them", page({"rtrs", "remark"}, nulls + longText), 0},
        {"a room, then nulls", page({"rtrs"}, collection(count + 1, plainRoom + QByteArray(count, '\x01'))),
         1},
        {"many empty rooms", page({"rtrs"}, collection(20'000, emptyRoom + hex("0a09").repeated(19'999))),
         20'000},
    };
    for (const auto& [what, bytes, roomCount] : cases) {
        SCOPED_TRACE(what);
        const auto rooms = amf::toRecord<RealTimeRoomStaPag>(amf::Reader(bytes).readValue())->rtrs.value();
        EXPECT_EQ(rooms.size(), roomCount);
        // The size alone would not show space set aside for the claimed count, so the capacity has
        // to match as well: 100,001 items with one room give 1.
        EXPECT_EQ(rooms.capacity(), roomCount);
    }
}

// The rooms of a collection are read once, whatever refers to them later.
TEST_F(StraightRead, ACollectionAndItsArrayShareTheirItems)
{
    // 0904 refers to object 2, the array inside the collection, not to the collection itself,
    // which is 1.
    const QByteArray bytes = page({"rtrs", "remark"}, collection(2, hex("01") + plainRoom) + hex("0904"));
    for (const auto records : {amf::Reader::Records::Typed, amf::Reader::Records::Generic}) {
        const Value board = read(bytes, records).first;
        ASSERT_EQ(board["rtrs"].items().size(), 2U);
        EXPECT_EQ(&board["rtrs"].items(), &board["remark"].items());
    }
}

// A board whose rooms came in a collection of anything but a list would show no room, as if the hotel had
// none.
TEST_F(StraightRead, ACollectionIsTheDensePartOfItsArrayAndNothingElse)
{
    const QByteArray around = collection(0, {}).chopped(3);
    // The array announces two dense items, 05 = 2 << 1 | 1, but first brings the entry x = y,
    // after which 01 closes the names. That entry does not count as a room.
    const QByteArray named = around + hex("0905") + name("x") + text("y") + hex("01") + plainRoom + plainRoom;
    // In the last case the room is object 1 and the bare collection 2, so 0a02 puts the room in
    // the place of the list.
    const std::tuple<const char*, std::string, QByteArray> cases[]{
        {"an array with a named entry", "", page({"rtrs"}, named)},
        {"a text", "collection of no list", page({"rtrs"}, around + text("0101"))},
        {"a null", "collection of no list", page({"rtrs"}, around + hex("01"))},
        {"a reference to a room", "collection of no list",
         page({"rtrs", "select"}, plainRoom + around + hex("0a02"))},
    };
    for (const auto& [what, fault, bytes] : cases) {
        SCOPED_TRACE(what);
        expectSameEitherWay(bytes, fault);
        if (fault.empty()) {
            const Value typed = read(bytes, amf::Reader::Records::Typed).first;
            EXPECT_EQ(amf::toRecord<RealTimeRoomStaPag>(typed)->rooms().size(), 2);
        }
    }
}

// A hotel of 20,000 rooms is read whatever the server puts after its rooms, and weighs the same either way:
// what follows a room must not make it weigh as if it were read twice.
TEST_F(StraightRead, ALargeBoardIsReadWhateverFollowsItsRooms)
{
    RealTimeRoomSta full;
    // Gives each field a value of its kind, since rooms left at their defaults could make a
    // lighter board.
    for (const auto& field : amf::Schema<RealTimeRoomSta>::instance().fields)
        field.assign(full,
                     field.kind == decltype(field.kind)::Date   ? Value(QDateTime::currentDateTimeUtc())
                     : field.kind == decltype(field.kind)::Text ? Value("T")
                                                                : Value(3000000001.0),
                     amf::Filling::direct());
    const amf::List rooms(20'000, amf::toValue(full));
    for (const Value& after : {Value(), Value("T"), Value::map({{"rmno", "0101"}})}) {
        SCOPED_TRACE(written(after).toHex().toStdString());
        amf::List items = rooms;
        items.push_back(after);
        // A packet by hand: version 3, no headers, one body with two empty names, and 11, which
        // switches from AMF0 to AMF3 for the value that follows.
        const QByteArray bytes =
            QByteArray::fromHex("0003 0000 0001 0000 0000 00000001 11")
            + written(amf::Value::object(amf::classAlias<RealTimeRoomStaPag>,
                                         {{"rtrs", Value::collection(std::move(items))}}));
        for (const auto records : {amf::Reader::Records::Typed, amf::Reader::Records::Generic}) {
            const auto packet = Packet::decode(bytes, records);
            ASSERT_TRUE(packet.has_value());
            EXPECT_EQ(amf::toRecord<RealTimeRoomStaPag>(packet->bodies.at(0).value)->rooms().size(), 20'000);
        }
    }
}

// Some servers send every id as an integer: a board of such rooms keeps its records and no member beside
// them.
TEST_F(StraightRead, IdsThatComeAsIntegersAreReadInLine)
{
    // An integer has no low bit set aside for references: 0405 is 5 and 0407 is 7. The second room
    // reuses the class description of the first through 0a09.
    const QByteArray bytes = page({"rtrs"}, collection(2, room({"rmno", "id"}, text("0101") + hex("0405"))
                                                              + hex("0a09") + text("0102") + hex("0407")));
    expectSameEitherWay(bytes, "");
    const Value typed = amf::Reader(bytes).readValue();
    const auto& board = dynamic_cast<const amf::TypedRecord<RealTimeRoomStaPag>&>(*typed.record());
    ASSERT_EQ(board.remains.kept.size(), 1U);
    const amf::KeptRecords& rooms = board.remains.kept.front().second.list->ofItems;
    ASSERT_EQ(rooms.size(), 2U);
    for (const auto& [record, remains] : rooms) {
        EXPECT_TRUE(remains.kept.empty());
        // Members count from 0 in the order sent, so 1 is `id`.
        EXPECT_TRUE(remains.cameAsInteger(1));
    }
    EXPECT_EQ(amf::toRecord<RealTimeRoomStaPag>(typed)->rooms().at(1).id, 7);
}

// Whether a member came as an integer is kept in a bit for each of the first 64 members, and with the member
// itself for any after them.
TEST_F(StraightRead, AnIdThatComesAsAnIntegerPastTheSixtyFourthMemberComesBackAsOne)
{
    // The 64 unknown members take positions 0 to 63, which leaves `id` at 64, the first without a
    // bit.
    QList<QByteArray> members;
    for (int member = 0; member < 64; ++member)
        members.append("extra" + QByteArray::number(member));
    // `object` writes a header of one byte, too small for 65 members, so that byte is replaced by
    // 65 << 4 | 3 = 1043, which takes two.
    const QByteArray bytes =
        room(members << "id", QByteArray(64, '\x01') + hex("0405")).replace(1, 1, u29(65 << 4 | 0b0011));
    expectSameEitherWay(bytes, "");
    const Value typed = read(bytes, amf::Reader::Records::Typed).first;
    EXPECT_EQ(written(typed), bytes);
    EXPECT_EQ(amf::toRecord<RealTimeRoomSta>(typed)->id, 5);
}
