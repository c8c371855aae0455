#include "CraftedReplies.h"

#include "platform/amf/Format.h"
#include "platform/amf/Writer.h"
#include "platform/remoting/HttpCall.h"
#include "support/Wire.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <map>
#include <mutex>

namespace crafted {

namespace {

using amf::format::Marker;

// The wire by hand, where a shape needs what the writer does not write: references to earlier values, many
// members of one name, and runs of a million of the same item.

QByteArray u29(quint32 number)
{
    QByteArray bytes;
    wire::appendU29(bytes, number);
    return bytes;
}

quint32 header(qsizetype count, int shift, quint32 flags)
{
    return quint32(count) << shift | flags;
}

/// A name, or the content of a text, written out here.
QByteArray inlined(const QByteArray& utf8)
{
    return u29(header(utf8.size(), 1, 1)) + utf8;
}

QByteArray text(const QByteArray& utf8)
{
    return char(Marker::String) + inlined(utf8);
}

/// The name at a place in the table of texts.
QByteArray nameAt(quint32 index)
{
    return u29(index << 1);
}

QByteArray textAt(quint32 index)
{
    return char(Marker::String) + nameAt(index);
}

QByteArray namesOf(const QByteArrayList& names)
{
    QByteArray bytes;
    for (const QByteArray& name : names)
        bytes += inlined(name);
    return bytes;
}

/// An object whose class is written out here, up to the first of its members' values.
QByteArray objectOf(const QByteArray& className, qsizetype memberCount, const QByteArray& names,
                    quint32 flags = 0)
{
    return char(Marker::Object) + u29(header(memberCount, 4, flags | 0b0011)) + inlined(className) + names;
}

QByteArray objectOf(const QByteArray& className, const QByteArrayList& names, quint32 flags = 0)
{
    return objectOf(className, names.size(), namesOf(names), flags);
}

/// An object of the class at a place in the table of classes, up to its members' values.
QByteArray objectOfClass(quint32 index)
{
    return char(Marker::Object) + u29(index << 2 | 1);
}

/// The value at a place in the table of objects.
QByteArray objectAt(quint32 index)
{
    return char(Marker::Object) + nameAt(index);
}

/// A plain list, up to its items.
QByteArray arrayOf(qsizetype count)
{
    return char(Marker::Array) + u29(header(count, 1, 1)) + '\x01';
}

QByteArray nulls(qsizetype count)
{
    return QByteArray(count, char(Marker::Null));
}

/// The first collection of a value, whose class comes first in the table of classes, up to its list.
QByteArray collection()
{
    return char(Marker::Object) + u29(amf::format::externalizable | 0b0011)
           + inlined(amf::format::arrayCollection.toLatin1());
}

/// `count` items of which the first is written out and every later one refers back to it.
QByteArray firstThen(qsizetype count, const QByteArray& first, const QByteArray& later)
{
    return count == 0 ? QByteArray() : first + later.repeated(count - 1);
}

QByteArray written(const amf::Value& value)
{
    amf::Writer writer;
    writer.writeValue(value);
    return writer.bytes();
}

const QByteArray roomClass = "com.velmora.entity.RealTimeRoomSta";
const QByteArray boardClass = "com.velmora.dto.RealTimeRoomStaPag";
/// A class that the client reads into no record.
const QByteArray plainClass = "com.velmora.dto.GuestNote";

// On a board, the first room's class comes third in the table of classes and its name fourth in the table of
// texts; the board's list is third in the table of objects.
constexpr quint32 roomClassOnBoard = 2;
constexpr quint32 roomTextsOnBoard = 3;
constexpr quint32 firstRoomOnBoard = 3;

/// A board whose room list has `count` items, which follow.
QByteArray board(qsizetype count, const QByteArray& items)
{
    return objectOf(boardClass, {"rtrs"}) + collection() + arrayOf(count) + items;
}

/// Rooms of a number, a state and an id on a board: the first written out, the others of its class and texts.
QByteArray plainRooms(qsizetype count)
{
    const QByteArray id = written(1000.0);
    return firstThen(count, objectOf(roomClass, {"rmno", "roomSta", "id"}) + text("0101") + text("R") + id,
                     objectOfClass(roomClassOnBoard) + textAt(roomTextsOnBoard + 4)
                         + textAt(roomTextsOnBoard + 5) + id);
}

/// Rooms on a board whose class has these members, each room with the same values.
QByteArray roomsOf(qsizetype count, qsizetype memberCount, const QByteArray& names, const QByteArray& values)
{
    return board(count, firstThen(count, objectOf(roomClass, memberCount, names) + values,
                                  objectOfClass(roomClassOnBoard) + values));
}

constexpr qsizetype manyMembers = 513;

QByteArray roomsOfUnknownMembers(qsizetype count)
{
    QByteArrayList names;
    for (qsizetype member = 0; member < manyMembers; ++member)
        names.append("extra" + QByteArray::number(member));
    return roomsOf(count, manyMembers, namesOf(names), nulls(manyMembers));
}

/// Each an integer, the last 512.
QByteArray roomsOfManyIds(qsizetype count)
{
    QByteArray values;
    for (qsizetype member = 0; member < manyMembers; ++member)
        values += written(int(member));
    const QByteArray names = inlined("id") + nameAt(roomTextsOnBoard + 1).repeated(manyMembers - 1);
    return roomsOf(count, manyMembers, names, values);
}

/// Each a room number: the first written out, the others referring to it.
QByteArray roomOfRoomNumbers(qsizetype count)
{
    if (count == 0)
        return objectOf(roomClass, {});
    return objectOf(roomClass, count, inlined("rmno") + nameAt(1).repeated(count - 1)) + text("0101")
           + textAt(2).repeated(count - 1);
}

/// Objects of a dynamic class of 1,000 members, each null, and each with a member of a name of its own.
QByteArray dynamicObjects(qsizetype count)
{
    constexpr qsizetype sealed = 1000;
    QByteArrayList names;
    for (qsizetype member = 0; member < sealed; ++member)
        names.append("s" + QByteArray::number(member));
    QByteArray bytes = arrayOf(count);
    for (qsizetype object = 0; object < count; ++object) {
        bytes += object == 0 ? objectOf(plainClass, names, amf::format::dynamic) : objectOfClass(0);
        bytes += nulls(sealed) + inlined("d" + QByteArray::number(object)) + nulls(1) + inlined({});
    }
    return bytes;
}

/// A board each of whose number members holds one text of `count` digits: written out in the first, referred
/// to by the others. A board has 13 such fields, and members after those name them again.
QByteArray digitsIn(int memberCount, qsizetype count)
{
    static const char* const numberFields[]{
        "countNumber", "cleanRoom", "iCleanRoom", "dirtyRoom",  "iDirtyRoom", "maintenance", "lockRoom",
        "arr",         "dep",       "select",     "updateTime", "all",        "isClock"};
    const QString digits =
        QString::fromLatin1(QByteArray("1234567890").repeated(count / 10 + 1).first(count));
    amf::Members members;
    for (int member = 0; member < memberCount; ++member)
        members.emplace_back(numberFields[member % std::size(numberFields)], digits);
    return written(amf::Value::object(boardClass, std::move(members)));
}

template <int memberCount>
QByteArray digitsIn(qsizetype count)
{
    return digitsIn(memberCount, count);
}

/// N collections, each around the next, the last around a plain list of `count` nulls.
template <int N>
QByteArray collectionsAroundNulls(qsizetype count)
{
    return collection() + objectOfClass(0).repeated(N - 1) + arrayOf(count) + nulls(count);
}

/// A list of a plain list of `count` nulls and N collections, each around a reference to the list before it.
template <int N>
QByteArray collectionsOfReferences(qsizetype count)
{
    QByteArray bytes = arrayOf(N + 1) + arrayOf(count) + nulls(count);
    for (quint32 around = 1; around <= N; ++around)
        bytes += (around == 1 ? collection() : objectOfClass(0)) + char(Marker::Array) + nameAt(around);
    return bytes;
}

constexpr double boardTime = 1709611200000.0;

/// Every member of a room as the hotel's server writes it, in its order, and what it holds in the first room.
amf::Value firstFullRoom()
{
    amf::Members members{{"isForeign", "F"},  {"isAddBed", "F"},
                         {"isUnion", "F"},    {"rmno", "0101"},
                         {"rmtype", "DK"},    {"isMember", "F"},
                         {"building", "A"},   {"villaSta", "F"},
                         {"isSecret", "F"},   {"rmnoInner", "0101"},
                         {"isLive", "F"},     {"isFree", "F"},
                         {"feature", "1"},    {"isExceedLimit", "F"},
                         {"occSta", "V"},     {"id", 1000.0},
                         {"floor", "01"},     {"isVilla", "F"},
                         {"isMessage", "F"},  {"grpAccnt", "G1"},
                         {"reserType", "G"},  {"updateTime", amf::Value::date(boardTime)},
                         {"hotelId", 9.0},    {"isArr", "F"},
                         {"isVip", "T"},      {"isFuture", "F"},
                         {"isTmp", "F"},      {"rmclass", "K"},
                         {"expand", "E"},     {"names", "张三"},
                         {"linkId", "L1"},    {"hotelGroupId", 2.0},
                         {"isDep", "F"},      {"roomSta", "R"},
                         {"abbreviated", "A"}};
    return amf::Value::object(roomClass, std::move(members));
}

/// Rooms with every member filled, each with a number, a floor, an id and states of its own.
amf::List fullRooms(qsizetype count)
{
    const amf::Value first = firstFullRoom();
    const auto traits = std::make_shared<const amf::Traits>(first.traits());
    const auto at = [&traits](const char* member) { return std::size_t(traits->names.indexOf(member)); };
    const auto twoDigits = [](qsizetype part) { return QString::number(part).rightJustified(2, '0'); };
    amf::List rooms;
    rooms.reserve(std::size_t(count) + 1);
    for (qsizetype room = 0; room < count; ++room) {
        amf::List values = first.memberValues();
        const QString floor = twoDigits(room / 50 + 1);
        values[at("floor")] = floor;
        values[at("rmno")] = values[at("rmnoInner")] = floor + twoDigits(room % 50 + 1);
        values[at("id")] = 1000.0 + double(room);
        values[at("occSta")] = room % 3 == 0 ? "V" : "O";
        values[at("roomSta")] = room % 3 == 0 ? "R" : "D";
        rooms.push_back(amf::Value::object(traits, std::move(values)));
    }
    return rooms;
}

/// A board of `count` full rooms, and a null after them in the same list.
QByteArray fullRoomsThenNull(qsizetype count)
{
    amf::List rooms = fullRooms(count);
    rooms.emplace_back();
    amf::Members members{{"all", int(count)},
                         {"countNumber", int(count)},
                         {"updateTime", boardTime},
                         {"rtrs", amf::Value::collection(std::move(rooms))}};
    for (const char* tally : {"arr", "cleanRoom", "select", "isClock", "lockRoom", "iCleanRoom", "dep",
                              "dirtyRoom", "iDirtyRoom", "maintenance"})
        members.emplace_back(tally, 0);
    return written(amf::Value::object(boardClass, std::move(members)));
}

// Lists of small items, as a reply may claim a million of them and bring them in a byte or two each.

QByteArray emptyLists(qsizetype count)
{
    return arrayOf(count) + arrayOf(0).repeated(count);
}

/// A list with a named entry, which makes it a map whose members are its items, named by their places.
QByteArray emptyListsInMap(qsizetype count)
{
    return char(Marker::Array) + u29(header(count, 1, 1)) + inlined("k") + nulls(1) + inlined({})
           + arrayOf(0).repeated(count);
}

QByteArray listOfNulls(qsizetype count)
{
    return arrayOf(count) + nulls(count);
}

/// A map object whose members are named each of its own, each null.
QByteArray namedMembers(qsizetype count)
{
    QByteArray bytes = objectOf({}, 0, {}, amf::format::dynamic);
    for (qsizetype member = 0; member < count; ++member)
        bytes += inlined("m" + QByteArray::number(member)) + nulls(1);
    return bytes + inlined({});
}

/// Maps of one member, as a server writes rows.
QByteArray maps(qsizetype count)
{
    const QByteArray end = nulls(1) + inlined({});
    return arrayOf(count)
           + firstThen(count, objectOf({}, 0, {}, amf::format::dynamic) + inlined("a") + end,
                       objectOfClass(0) + nameAt(0) + end);
}

QByteArray dates(qsizetype count)
{
    return arrayOf(count) + written(amf::Value::date(boardTime)).repeated(count);
}

/// Texts each of its own.
QByteArray texts(qsizetype count)
{
    QByteArray bytes = arrayOf(count);
    for (qsizetype item = 0; item < count; ++item)
        bytes += text(QByteArray::number(item));
    return bytes;
}

QByteArray plainObjects(qsizetype count)
{
    return arrayOf(count) + firstThen(count, objectOf(plainClass, {}), objectOfClass(0));
}

// Boards of rooms among other items, or of rooms that cost more than their bytes say.

QByteArray roomThenNulls(qsizetype count)
{
    return board(1 + count, plainRooms(1) + nulls(count));
}

/// One room more than a list of records first makes room for.
QByteArray manyRoomsThenNulls(qsizetype count)
{
    constexpr qsizetype rooms = 4097;
    return board(rooms + count, plainRooms(rooms) + nulls(count));
}

/// Rooms with no members written.
QByteArray emptyRooms(qsizetype count)
{
    return board(count, firstThen(count, objectOf(roomClass, {}), objectOfClass(roomClassOnBoard)));
}

QByteArray referencesToOneRoom(qsizetype count)
{
    return board(count, firstThen(count, plainRooms(1), objectAt(firstRoomOnBoard)));
}

/// Each count is of the items that the shape repeats.
std::vector<Shape> table()
{
    return {
        {"collections-8-around-nulls", collectionsAroundNulls<8>},
        {"collections-32-around-nulls", collectionsAroundNulls<32>},
        {"collections-62-around-nulls", collectionsAroundNulls<62>},
        {"collections-8-of-references", collectionsOfReferences<8>},
        {"collections-32-of-references", collectionsOfReferences<32>},
        {"collections-62-of-references", collectionsOfReferences<62>},
        {"rooms-of-513-unknown-members", roomsOfUnknownMembers},
        {"rooms-of-513-ids", roomsOfManyIds},
        {"room-of-room-numbers", roomOfRoomNumbers},
        {"dynamic-objects-of-own-names", dynamicObjects},
        {"digits-in-25-number-fields", digitsIn<25>},
        {"digits-in-2-number-fields", digitsIn<2>},
        {"full-rooms-then-null", fullRoomsThenNull},
        {"empty-lists", emptyLists},
        {"empty-lists-in-map", emptyListsInMap},
        {"nulls", listOfNulls},
        {"named-members", namedMembers},
        {"room-then-nulls", roomThenNulls},
        {"4097-rooms-then-nulls", manyRoomsThenNulls},
        {"maps", maps},
        {"dates", dates},
        {"texts", texts},
        {"empty-rooms", emptyRooms},
        {"plain-objects", plainObjects},
        {"references-to-one-room", referencesToOneRoom},
    };
}

/// Counts and the sizes of their replies, of which one is within the bytes and one beyond them.
struct Bracket {
    qsizetype within = 0;
    qsizetype withinSize = 0;
    qsizetype beyond = -1; // none found yet
    qsizetype beyondSize = 0;
};

} // namespace

const Shape& shape(const char* name)
{
    const auto found =
        std::ranges::find_if(shapes(), [name](const Shape& one) { return qstrcmp(one.name, name) == 0; });
    if (found == shapes().end())
        throw std::invalid_argument(std::string("no shape ") + name);
    return *found;
}

QByteArray packetOf(const QByteArray& value)
{
    return QByteArray::fromHex("0003 0000 0001 0000 0000 00000001 11") + value;
}

qsizetype largestReply()
{
    return HttpRequest().maxReplySize;
}

qsizetype countUpTo(QByteArray (*value)(qsizetype), qsizetype bytes)
{
    const auto size = [value](qsizetype count) { return packetOf(value(count)).size(); };
    const qsizetype emptySize = size(0);
    Bracket bracket{0, emptySize};
    // A reply grows nearly in step with its count, so a guess from its slope lands near the end; where a
    // guess closes the bracket by less than half, the next count halves it.
    qsizetype next = 256;
    bool guessed = false;
    while (bracket.beyond < 0 || bracket.beyond - bracket.within > 1) {
        const qsizetype before = bracket.beyond < 0 ? 0 : bracket.beyond - bracket.within;
        const qsizetype nextSize = size(next);
        if (nextSize <= bytes)
            std::tie(bracket.within, bracket.withinSize) = std::pair(next, nextSize);
        else
            std::tie(bracket.beyond, bracket.beyondSize) = std::pair(next, nextSize);
        if (bracket.beyond < 0) {
            const double slope = double(bracket.withinSize - emptySize) / double(bracket.within);
            next = bracket.within + qsizetype(double(bytes - bracket.withinSize) / slope * 1.01) + 1;
            continue;
        }
        const qsizetype width = bracket.beyond - bracket.within;
        const bool halve = guessed && before > 0 && width > before / 2;
        const double guess = double(bytes - bracket.withinSize) * double(width)
                             / double(bracket.beyondSize - bracket.withinSize);
        next = bracket.within
               + (halve ? width / 2
                        : std::clamp(qsizetype(guess), qsizetype(1), std::max(width - 1, qsizetype(1))));
        guessed = !halve;
    }
    return bracket.within;
}

const std::vector<Shape>& shapes()
{
    static const std::vector<Shape> all = table();
    return all;
}

qsizetype Shape::largest() const
{
    static std::mutex mutex;
    static std::map<const Shape*, qsizetype> found;
    const std::lock_guard lock(mutex);
    const auto earlier = found.find(this);
    return earlier != found.end() ? earlier->second : found[this] = countUpTo(value, largestReply());
}

bool writeSeeds(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return false;
    bool written = true;
    for (const Shape& shape : shapes()) {
        for (const qsizetype count :
             {qsizetype(3), countUpTo(shape.value, 64 << 10), countUpTo(shape.value, 4 << 20)}) {
            const QByteArray reply = packetOf(shape.value(count));
            QFile seed(QDir(folder).filePath(QString("%1.%2.reply.amf").arg(shape.name).arg(count)));
            written = seed.open(QIODevice::WriteOnly) && seed.write(reply) == reply.size() && written;
        }
    }
    return written;
}

} // namespace crafted
