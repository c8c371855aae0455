/*
 * Turns the bytes of a board reply into a page with its rooms, or into nullopt if a check fails.
 * readBoardFloor runs a FloorReader, whose readReply walks the envelope, the message, the page and
 * the room list in the order of the bytes and skips what the board does not need. Texts, classes
 * and objects enter three tables as they are met, because later bytes refer to them by index, so
 * skipped values must be parsed as carefully as kept ones. A failed check throws a Fault, which
 * ends the whole read.
 */
#include "PlainReader.h"

#include "platform/amf/Reader.h"

#include <QtEndian>

#include <deque>

// The plainest reader of a board reply that a careful hand would write: one pass over the bytes, every room
// filled as it comes, with the checks that bytes from a network need (bounds, references to texts, classes
// and objects, depth) and nothing kept that the board does not read. The client's decode is measured against
// it.

namespace {

enum Marker : quint8 { Null = 1, False, True, Integer, Double, String, XmlDoc, Date, Array, Object };

// Nested objects are read by recursion, so this bounds the stack that a reply can use. A room in
// the list is at depth 5, after the message at 1, the page at 2, the collection at 3 and the array
// at 4.
constexpr int maxDepth = 64;

struct Fault : std::runtime_error {
    using runtime_error::runtime_error;
};

using TextField = Text RealTimeRoomSta::*;

/// Where one member of a room goes.
struct RoomField {
    // Text here hides the type of that name inside the struct, which is why the pointer's type
    // comes from the alias TextField outside it.
    enum Kind { None, Text, Number, Time } kind = None;
    TextField text = nullptr;
    double RealTimeRoomSta::*number = nullptr;
};

// Compares the name with one entry after another, which readRoom does once for each member of a
// class and not for each room. A name found nowhere gives None, and its values are then skipped.
RoomField roomField(const QString& name)
{
    static const std::pair<const char*, TextField> texts[]{{"names", &RealTimeRoomSta::names},
                                                           {"building", &RealTimeRoomSta::building},
                                                           {"floor", &RealTimeRoomSta::floor},
                                                           {"rmno", &RealTimeRoomSta::rmno},
                                                           {"rmnoInner", &RealTimeRoomSta::rmnoInner},
                                                           {"rmtype", &RealTimeRoomSta::rmtype},
                                                           {"rmclass", &RealTimeRoomSta::rmclass},
                                                           {"roomSta", &RealTimeRoomSta::roomSta},
                                                           {"occSta", &RealTimeRoomSta::occSta},
                                                           {"isAddBed", &RealTimeRoomSta::isAddBed},
                                                           {"isVip", &RealTimeRoomSta::isVip},
                                                           {"isMember", &RealTimeRoomSta::isMember},
                                                           {"isSecret", &RealTimeRoomSta::isSecret},
                                                           {"isMessage", &RealTimeRoomSta::isMessage},
                                                           {"isTmp", &RealTimeRoomSta::isTmp},
                                                           {"isFree", &RealTimeRoomSta::isFree},
                                                           {"isUnion", &RealTimeRoomSta::isUnion},
                                                           {"linkId", &RealTimeRoomSta::linkId},
                                                           {"grpAccnt", &RealTimeRoomSta::grpAccnt},
                                                           {"isForeign", &RealTimeRoomSta::isForeign},
                                                           {"isArr", &RealTimeRoomSta::isArr},
                                                           {"isDep", &RealTimeRoomSta::isDep},
                                                           {"isFuture", &RealTimeRoomSta::isFuture},
                                                           {"reserType", &RealTimeRoomSta::reserType},
                                                           {"feature", &RealTimeRoomSta::feature},
                                                           {"isVilla", &RealTimeRoomSta::isVilla},
                                                           {"villaSta", &RealTimeRoomSta::villaSta},
                                                           {"isLive", &RealTimeRoomSta::isLive},
                                                           {"isExceedLimit", &RealTimeRoomSta::isExceedLimit},
                                                           {"abbreviated", &RealTimeRoomSta::abbreviated},
                                                           {"expand", &RealTimeRoomSta::expand}};
    static const std::pair<const char*, double RealTimeRoomSta::*> numbers[]{
        {"id", &RealTimeRoomSta::id},
        {"hotelGroupId", &RealTimeRoomSta::hotelGroupId},
        {"hotelId", &RealTimeRoomSta::hotelId}};
    for (const auto& [text, field] : texts) {
        if (name == QLatin1String(text))
            return {RoomField::Text, field};
    }
    for (const auto& [text, field] : numbers) {
        if (name == QLatin1String(text))
            return {RoomField::Number, nullptr, field};
    }
    return {name == u"updateTime" ? RoomField::Time : RoomField::None};
}

// Good for one reply: the position only moves forward and the tables only grow. The bytes are not
// copied, so they must outlive the reader.
class FloorReader {
public:
    explicit FloorReader(QByteArrayView bytes)
        : m_next(bytes.data())
        , m_end(bytes.data() + bytes.size())
    {}

    RealTimeRoomStaPag readReply()
    {
        take(2); // version
        if (big<quint16>() != 0)
            throw Fault("headers");
        if (big<quint16>() != 1)
            throw Fault("bodies");
        // The argument is evaluated first, so the two bytes of length are read before take skips
        // as many bytes as they say.
        take(big<quint16>());
        take(big<quint16>());
        take(4);
        if (byte() != 0x11 || byte() != Object)
            throw Fault("not a message");
        RealTimeRoomStaPag page;
        readObject(0, [&](const QString& name, int depth) {
            if (name != u"body")
                return false;
            if (byte() != Object)
                throw Fault("no page");
            readObject(depth,
                       [&](const QString& member, int inner) { return readPageMember(page, member, inner); });
            return true;
        });
        return page;
    }

private:
    struct Class {
        QString name;
        QStringList members;
        bool externalizable = false;
        bool dynamic = false;
        bool isRoom = false;
        std::vector<RoomField> fields; // for rooms, made once
    };

    const char* take(qsizetype count)
    {
        // Comparing with what is left, before moving, keeps m_next from passing the end however
        // large the count.
        if (count > m_end - m_next)
            throw Fault("cut short");
        return std::exchange(m_next, m_next + count);
    }
    quint8 byte() { return quint8(*take(1)); }
    template <typename T>
    T big()
    {
        return qFromBigEndian<T>(take(sizeof(T)));
    }
    quint32 u29()
    {
        // Up to three bytes give seven bits each, the top bit saying that more follow, and a
        // fourth gives all eight, 29 in all. The bytes 0x81 0x00 make 1 << 7 | 0, that is 128.
        quint32 value = 0;
        for (int i = 0; i < 3; ++i) {
            const quint8 next = byte();
            value = value << 7 | (next & 0x7F);
            if (next < 0x80)
                return value;
        }
        return value << 8 | byte();
    }

    QString string()
    {
        // A clear low bit makes the rest an index into the earlier texts, a set one makes it the
        // length of a new text: 0x04 refers to text 2, and 0x0B brings 5 bytes.
        const quint32 header = u29();
        if (!(header & 1)) {
            if (header >> 1 >= m_strings.size())
                throw Fault("no such text");
            return m_strings[header >> 1];
        }
        // A text of no length gets no entry, as the format does not count it; adding one would
        // shift the later references.
        if (header == 1)
            return QStringLiteral("");
        const qsizetype size = header >> 1;
        return m_strings.emplace_back(amf::decodeText(QByteArrayView(take(size), size)));
    }

    Class& objectClass(quint32 header)
    {
        // A clear bit 1 refers to an earlier class. Otherwise bit 2 means externalizable, bit 3
        // dynamic, and the bits above count the members: 0x23 opens an object of a new class with
        // neither flag and 2 member names.
        if (!(header & 2)) {
            if (header >> 2 >= m_classes.size())
                throw Fault("no such class");
            return m_classes[header >> 2];
        }
        Class& type = m_classes.emplace_back();
        type.name = string();
        type.externalizable = header & 4;
        type.dynamic = header & 8;
        for (quint32 count = type.externalizable ? 0 : header >> 4; count > 0; --count)
            type.members.append(string());
        return type;
    }

    /// Opens an object's slot; false for a reference to an earlier one.
    bool opened(quint32 header, int depth)
    {
        if (depth > maxDepth)
            throw Fault("too deep");
        // The slot is taken before the contents are read, so that nested objects get the indexes
        // after it. While it holds -2 a reference to it is refused below, so no object can contain
        // itself.
        if (header & 1) {
            m_objects.push_back(-2);
            return true;
        }
        if (header >> 1 >= m_objects.size() || m_objects[header >> 1] == -2)
            throw Fault("no such object");
        return false;
    }

    /// Reads an object after its marker, giving each sealed member to `member`, which reads it or declines.
    template <typename Member>
    void readObject(int depth, Member&& member)
    {
        const quint32 header = u29();
        if (!opened(header, depth + 1))
            return;
        const std::size_t slot = m_objects.size() - 1;
        // Members may add classes while this reference is in use, and a deque leaves its elements
        // in place when it grows at the end. m_objects is a vector and may move, hence the index
        // in slot.
        const Class& type = objectClass(header);
        // The class does not tell how such an object is laid out, so it cannot even be skipped.
        // readRooms handles the room collection without coming through here.
        if (type.externalizable)
            throw Fault("externalizable");
        for (const QString& name : type.members) {
            // A callback that declines must leave the marker unread, since skip reads it.
            if (!member(name, depth + 1))
                skip(depth + 1);
        }
        if (type.dynamic) {
            for (QString name = string(); !name.isEmpty(); name = string())
                skip(depth + 1);
        }
        m_objects[slot] = -1;
    }

    bool readPageMember(RealTimeRoomStaPag& page, const QString& name, int depth)
    {
        static const std::pair<const char*, int RealTimeRoomStaPag::*> counts[]{
            {"countNumber", &RealTimeRoomStaPag::countNumber},
            {"cleanRoom", &RealTimeRoomStaPag::cleanRoom},
            {"iCleanRoom", &RealTimeRoomStaPag::iCleanRoom},
            {"dirtyRoom", &RealTimeRoomStaPag::dirtyRoom},
            {"iDirtyRoom", &RealTimeRoomStaPag::iDirtyRoom},
            {"maintenance", &RealTimeRoomStaPag::maintenance},
            {"lockRoom", &RealTimeRoomStaPag::lockRoom},
            {"arr", &RealTimeRoomStaPag::arr},
            {"dep", &RealTimeRoomStaPag::dep},
            {"select", &RealTimeRoomStaPag::select},
            {"all", &RealTimeRoomStaPag::all},
            {"isClock", &RealTimeRoomStaPag::isClock}};
        // This comes before the marker is taken below, because readRooms reads it itself.
        if (name == u"rtrs") {
            readRooms(page.rtrs.emplace(), depth);
            return true;
        }
        const quint8 marker = byte();
        if (name == u"updateTime" && marker == Double) {
            page.updateTime = big<double>();
            return true;
        }
        for (const auto& [count, field] : counts) {
            if (name == QLatin1String(count) && marker == Integer) {
                // The integer's sign is bit 28. The left shift brings it to bit 31 and the signed
                // shift back spreads it, so 0x1FFFFFFF becomes -1.
                page.*field = qint32(u29() << 3) >> 3;
                return true;
            }
        }
        skipAfter(marker, depth);
        return true;
    }

    void readRooms(QList<RealTimeRoomSta>& rooms, int depth)
    {
        if (byte() != Object)
            throw Fault("no room list");
        const quint32 header = u29();
        if (!opened(header, depth + 1))
            throw Fault("a room list referred to");
        const std::size_t slot = m_objects.size() - 1;
        // Nothing between the collection's class and its array opens an object, so the array's
        // slot is slot + 1, which the last line of this method relies on.
        if (objectClass(header).name != u"flex.messaging.io.ArrayCollection" || byte() != Array)
            throw Fault("no room list");
        const quint32 count = u29();
        if (!opened(count, depth + 2) || string() != u"")
            throw Fault("no room list");
        // A room takes at least one byte, so a larger count cannot be true. Checked before
        // reserve, or a few bytes could ask for memory for 268 million rooms.
        if ((count >> 1) > m_end - m_next)
            throw Fault("cut short");
        rooms.reserve(count >> 1);
        for (quint32 i = 0; i < count >> 1; ++i)
            readRoom(rooms, depth + 3);
        m_objects[slot] = m_objects[slot + 1] = -1;
    }

    void readRoom(QList<RealTimeRoomSta>& rooms, int depth)
    {
        if (byte() != Object)
            throw Fault("not a room");
        const quint32 header = u29();
        if (!opened(header, depth)) {
            // A finished room has its index in the list here, and another kind of object has -1.
            // The copy is made before append, as its source lies in the list that grows.
            const int earlier = m_objects[header >> 1];
            if (earlier < 0)
                throw Fault("not a room");
            return rooms.append(RealTimeRoomSta(rooms[earlier]));
        }
        const std::size_t slot = m_objects.size() - 1;
        Class& type = objectClass(header);
        // The first room of a class has its names mapped, and later ones match values to fields by
        // position alone. So fields must keep the order of members, with an entry for unknown
        // names too.
        if (!type.isRoom) {
            if (type.externalizable || type.dynamic || type.name != u"com.velmora.entity.RealTimeRoomSta")
                throw Fault("not a room");
            for (const QString& name : type.members)
                type.fields.push_back(roomField(name));
            type.isRoom = true;
        }
        // Nested values never reach readRoom, so no room is appended while this one is filled: the
        // reference stays valid, and the last index is still this room's at the end.
        RealTimeRoomSta& room = rooms.emplaceBack();
        for (const RoomField& field : type.fields)
            readRoomMember(room, field, depth);
        // If the message, page, collection and array have slots 0 to 3, the first room has slot 4
        // and gets 0. Should it hold one date, in slot 5, the next room has slot 6 and gets 1.
        m_objects[slot] = int(rooms.size() - 1);
    }

    void readRoomMember(RealTimeRoomSta& room, const RoomField& field, int depth)
    {
        // Null clears a text but leaves a number or the time as it was. Otherwise a known member
        // must have its own kind, so even an Integer for a number is refused.
        const quint8 marker = byte();
        if (field.kind == RoomField::Text && marker == String)
            room.*field.text = string();
        else if (field.kind == RoomField::Text && marker == Null)
            room.*field.text = Text();
        else if (field.kind == RoomField::Number && marker == Double)
            room.*field.number = big<double>();
        else if (field.kind == RoomField::Time && marker == Date)
            room.updateTime = date(depth);
        else if (field.kind == RoomField::None || marker == Null)
            skipAfter(marker, depth);
        else
            throw Fault("a room member of another kind");
    }

    QDateTime date(int depth)
    {
        if (!opened(u29(), depth + 1))
            throw Fault("a date referred to");
        // A date takes a slot like an object, or later indexes would be out of step. It contains
        // no objects, so its slot is still the last.
        m_objects.back() = -1;
        const double milliseconds = big<double>();
        // The limit is 100 million days of 86,400,000 milliseconds. NaN fails the comparison too,
        // so the cast gets only values that fit a qint64.
        return std::abs(milliseconds) <= 8.64e15
                   ? QDateTime::fromMSecsSinceEpoch(qint64(milliseconds), Qt::UTC)
                   : QDateTime();
    }

    void skip(int depth) { skipAfter(byte(), depth); }

    void skipAfter(quint8 marker, int depth)
    {
        switch (marker) {
        case 0:
        case Null:
        case False:
        case True:
            return;
        case Integer:
            u29();
            return;
        case Double:
            take(8);
            return;
        case String:
            // Read through string though it is dropped, because a new text must enter m_strings
            // for later references.
            string();
            return;
        case Date:
            date(depth);
            return;
        case Object:
            return readObject(depth, [](const QString&, int) { return false; });
        default:
            throw Fault("a kind that a board reply does not hold");
        }
    }

    const char* m_next;
    const char* m_end;
    std::vector<QString> m_strings;
    std::deque<Class> m_classes;
    std::vector<int> m_objects; // for each object: the index of its room, -1 for another, -2 while it is read
};

} // namespace

// Only a Fault becomes nullopt; any other exception goes on to the caller.
std::optional<RealTimeRoomStaPag> readBoardFloor(QByteArrayView reply)
try {
    return FloorReader(reply).readReply();
} catch (const Fault&) {
    return std::nullopt;
}
