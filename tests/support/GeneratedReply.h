#pragma once

#include "GeneratedReplies.h"

#include "platform/amf/Format.h"
#include "platform/amf/Reader.h"
#include "support/Wire.h"

#include <QHash>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// What the files that write a generated reply share: the registered records as the writer sees them,
/// the texts and names it draws from, and the writer itself, one reply at a time.
namespace generated::writer {

using amf::format::Amf0Marker;
using amf::format::Marker;
using FieldKind = amf::WireField::Kind;

inline constexpr int readerDepth = 64;
/// What the reader weighs at the most, in bytes, and about what one value weighs: itself, and its room in
/// the list or object that holds it.
inline constexpr qint64 readerLimit = amf::Reader::maxWeightBytes;
inline constexpr qint64 valueBytes = 64;
inline constexpr qint32 smallestInteger = amf::format::smallestInteger;
inline constexpr qint32 largestInteger = amf::format::largestInteger;
/// The most that a count on the wire can say, for a list's items beside its header's own bit.
inline constexpr quint64 largestCount = (quint64(1) << 28) - 1;

inline const QByteArray acknowledgeClass = "flex.messaging.messages.AcknowledgeMessage";
/// The members of an acknowledgement in the order that the brokers write them.
inline const char* const acknowledgeMembers[]{"headers",   "timeToLive",    "clientId", "destination",
                                              "messageId", "correlationId", "body",     "timestamp"};
inline constexpr int bodyMember = 6;

/// A field of a registered record, as the registry tells it.
struct Field {
    QByteArray name;
    FieldKind kind = FieldKind::Other;
    int record = -1; // the class, among the registered, of the record or records that it holds
};

struct RecordClass {
    QByteArray name;
    std::vector<Field> fields;
    qint64 weight = 0; // about what one of its records weighs beside its members, in bytes
};

/// The registered classes, by name: the registry keeps them in no order that lasts from one run to the next.
inline std::vector<RecordClass> registeredClasses()
{
    auto registered = amf::registeredRecords();
    std::ranges::sort(registered, {}, [](const auto& entry) { return entry.first; });
    std::vector<RecordClass> classes;
    classes.reserve(registered.size());
    for (const auto& [name, kind] : registered)
        classes.push_back({name.toUtf8(), {}, 0});
    const auto indexOf = [&registered](const QString& name) {
        const auto found = std::ranges::find(registered, name, [](const auto& entry) { return entry.first; });
        return found == registered.end() ? -1 : int(found - registered.begin());
    };
    for (std::size_t type = 0; type < registered.size(); ++type) {
        for (const amf::WireField& field : registered[type].second->fields())
            classes[type].fields.push_back({field.name.toUtf8(), field.kind, indexOf(field.recordClass)});
        // A record holds each of its fields, whether the object brings it or not.
        classes[type].weight = valueBytes * qint64(classes[type].fields.size());
    }
    return classes;
}

using namespace std::string_view_literals;

inline QByteArray bytesOf(std::string_view text)
{
    return {text.data(), qsizetype(text.size())};
}

/// A character as hotel servers write one beyond U+FFFF: each of its two surrogates in three bytes.
inline QByteArray surrogatesOf(char32_t character)
{
    const auto threeBytes = [](char16_t surrogate) {
        const char bytes[]{char(0xE0 | surrogate >> 12), char(0x80 | (surrogate >> 6 & 0x3F)),
                           char(0x80 | (surrogate & 0x3F))};
        return QByteArray(bytes, 3);
    };
    const char32_t above = character - 0x10000;
    return threeBytes(char16_t(0xD800 | above >> 10)) + threeBytes(char16_t(0xDC00 | (above & 0x3FF)));
}

/// The short texts that a board is made of, and a few that a broken server writes.
inline constexpr std::string_view shortTexts[]{
    "R", "D",   "T",    "F",    "V",      "O",    "0101",   "A",    "01",     "DK", "G1",
    "K", "E",   "L1",   "张三", "干净房", "脏房", "维修",   "李",   "null",   "0",  "-1",
    " ", "NaN", "true", "T ",   "\t0101", "１２", "房间号", "\x7F", "a\0b"sv, "é"};

inline constexpr std::string_view numberTexts[]{
    "12.5",     " 3 ",      "0x1F", "1e400", "-0", "007", "0.000", "1e-400", "NaN",  "Inf",
    "+5",       "12,5",     ".5",   "5.",    "",   "0x",  "1 000", "٣",      "-1e3", "0X7fffffffffffffff",
    "Infinity", "-infinity"};

/// Member names of no field, beside those a letter off a field's.
inline constexpr std::string_view unknownNames[]{"extra", "房号",   "id\0"sv,    "$alias",
                                                 "0",     "length", "__proto__", "body"};

/// Classes that no record is read into, beside those a letter off a registered one. A collection's name on
/// a class that is not externalizable is a plain object.
inline constexpr std::string_view otherClasses[]{"com.velmora.dto.GuestNote",
                                                 "flex.messaging.io.ArrayCollection",
                                                 "flex.messaging.messages.AcknowledgeMessage",
                                                 "flex.messaging.messages.ErrorMessage",
                                                 "java.util.HashMap",
                                                 "房间"};

/// Externalizable classes that the reader does not know, beside the registered ones.
inline constexpr std::string_view unknownExternals[]{
    "flex.messaging.io.ArrayList", "flex.messaging.io.ObjectProxy2", "flex.messaging.io.arraycollection"};

/// What a value written out here holds, for the references that come back to it.
enum class Held : quint8 { Date, List, Map, Object, Bytes, Xml, Other };
inline constexpr std::size_t heldKinds = 7;

/// A value in the table of objects.
struct Entry {
    Held held;
    Marker marker;
    quint8 height = 0;  // how deep reading it goes, itself included
    qint16 record = -1; // the class of an object, or of the records of a list
    qint64 mark = 0;    // while it is written
    qint64 weight = 0;  // once it is: what a reference to it costs, in bytes as near as can be told
};

/// A class in the table of classes.
struct Class {
    int record = -1;
    bool dynamic = false;
    std::vector<int> members; // by sealed member, the field of the record class that it names, or -1
};

/// What a list holds: anything, or records of one class among a few other items.
struct Items {
    int record = -1;
};

/// What a member's name says it holds, if it names a field.
struct Want {
    FieldKind kind = FieldKind::Other;
    int record = -1;
};

/// One member name of a class about to be written.
struct Name {
    QByteArray bytes;
    int field = -1;
    qint64 longName = -1; // the long name written before, or -2 for one written here
};

/// The flaws that a reply may hold, in one place.
enum class Flaw : quint8 {
    None,
    Cyclic,
    Nothing,
    Deep,
    UnknownExternal,
    NoList,
    UnknownKind,
    Envelope,
    Unfolding,
    Cut,
};
inline constexpr int flawKinds = 9;

class Reply {
public:
    Reply(Choices& choices, qsizetype largest, Flaws flaws);

    QByteArray packet();

private:
    // The choices.

    quint64 below(quint64 n) { return m_choices.below(n); }
    bool chance(double probability) { return m_choices.chance(probability); }
    qsizetype count(qsizetype most)
    {
        return qsizetype(m_choices.count(quint64(std::max<qsizetype>(most, 0))));
    }
    std::size_t pick(std::initializer_list<quint32> weights) { return m_choices.pick(weights); }
    template <typename T, std::size_t N>
    const T& oneOf(const T (&items)[N])
    {
        return items[below(N)];
    }
    template <typename T>
    void shuffle(std::vector<T>& items)
    {
        for (std::size_t left = items.size(); left > 1; --left)
            std::swap(items[left - 1], items[below(left)]);
    }
    /// The count of a list: as likely small as large, and now and then as many as the room takes, so that a
    /// large reply is mostly of its lists.
    qsizetype many(qsizetype most)
    {
        if (most > 1 && chance(0.2))
            return most / 2 + qsizetype(below(quint64(most - most / 2 + 1)));
        return count(most);
    }
    /// A name a letter off the one given, as a server of another version writes it.
    QByteArray nearMiss(QByteArray name);
    /// A registered class, or none when there is none.
    int anyRecord() { return m_registry.empty() ? -1 : int(below(m_registry.size())); }

    /// Whether the reply's flaw goes here, where it may.
    bool plant(Flaw flaw, double probability);

    // The bytes, and the room left in them.

    qsizetype size() const { return qsizetype(m_out.size()); }
    /// What the value being written may take: what is left beside what must follow it.
    qsizetype room() const { return m_largest - size() - m_reserved; }
    /// How many of what weighs `each` the reply may still hold.
    qsizetype affordable(qint64 each) const;
    /// Keeps room for what must follow, at the least: the rest of a list, the end of a dynamic object.
    void hold(qsizetype bytes) { m_reserved += bytes; }
    void release(qsizetype bytes)
    {
        m_reserved -= bytes;
        Q_ASSERT(m_reserved >= 0);
    }

    void put(char byte) { m_out.push_back(byte); }
    void put(Marker marker) { m_out.push_back(char(marker)); }
    void put(Amf0Marker marker) { m_out.push_back(char(marker)); }
    void raw(QByteArrayView bytes) { m_out.append(bytes.data(), std::size_t(bytes.size())); }
    void u29(quint32 number) { wire::appendU29(m_out, number); }
    /// A boolean of the envelope: mostly false or true, now and then a byte that is neither.
    void booleanByte() { put(char(std::array{0, 1, 2, 0xFF}[pick({4, 4, 1, 1})])); }
    static qsizetype u29Size(quint64 number)
    {
        return number < 1 << 7 ? 1 : number < 1 << 14 ? 2 : number < 1 << 21 ? 3 : 4;
    }
    template <typename T>
    void bigEndian(T number)
    {
        char bytes[sizeof(T)];
        qToBigEndian(number, bytes);
        m_out.append(bytes, sizeof(T));
    }

    /// Bytes that nobody chose one by one, from one choice: megabytes of them would take a fuzzer's whole
    /// input.
    void fill(qsizetype length);

    // The tables of one header or body value.

    void resetTables();

    /// A text written out here, which enters the table of texts unless it is empty; its place there.
    quint32 inlineText(QByteArrayView bytes);

    /// A reference to the text at `index`, or now and then to none.
    void textAt(quint32 index, qsizetype size = 0);

    /// A class name, a member name, a dynamic member's name or a named entry: referred to once written, as a
    /// server does, or now and then written out again.
    void name(const QByteArray& bytes);

    /// The most bytes that a name takes.
    static qsizetype nameSize(const Name& name) { return name.longName >= 0 ? 4 : 4 + name.bytes.size(); }

    void name(const Name& name);

    /// A name of kilobytes to megabytes, made of a field's name, or one written before: once written, every
    /// later object refers to it. None where there is no room for one.
    std::optional<Name> longName(qsizetype share, int record);

    // The table of objects.

    bool canOpen(int levels) const { return m_depth + levels <= m_cap; }

    quint32 open(Held held, Marker marker, int record = -1);

    /// Ends the value at `index`, whose content goes `height` deep; gives its own height.
    int close(quint32 index, int height);

    /// Whether what references add stays within reason: no more than a few times what the bytes could hold
    /// written out, and within what the reply is to weigh.
    bool mayUnfold(qint64 weight) const
    {
        return m_weighed + weight <= std::min(m_heaviest, valueBytes * 4 * m_largest);
    }

    /// Whether a reference here to the entry stays within the depth and unfolds within reason.
    bool mayReferTo(const Entry& entry, qsizetype share) const
    {
        return m_depth + entry.height <= m_cap && entry.weight <= valueBytes * (8 * share + 256)
               && mayUnfold(entry.weight);
    }

    /// A reference to one of the entries, done and within reason; none if the few tried are not.
    std::optional<int> referTo(const std::vector<quint32>& entries, qsizetype share);

    /// A reference that the reader refuses, with that probability where the reply's flaw is one: to a value
    /// still being read, or to no entry.
    std::optional<int> flawedReference(double probability);

    // Values. Each takes at least a byte and never more than the room; where the room or the depth leaves
    // too little for what was chosen, it is null.

    /// A value that is its marker alone.
    int alone(Marker marker)
    {
        put(marker);
        return 0;
    }

    int nullValue() { return alone(Marker::Null); }

    /// A double from `draw`, which is drawn only where the room takes one; null where it does not.
    template <typename Draw>
    int doubleOf(Draw draw)
    {
        if (room() < 9)
            return nullValue();
        put(Marker::Double);
        bigEndian(double(draw()));
        return 0;
    }

    /// Takes the dive away from a part of a container, for as long as the part lasts.
    class Ashore {
    public:
        Ashore(Reply& reply, bool ashore)
            : m_reply(reply)
            , m_diveTo(reply.m_diveTo)
        {
            if (ashore)
                reply.m_diveTo = 0;
        }
        Ashore(const Ashore&) = delete;
        Ashore& operator=(const Ashore&) = delete;
        ~Ashore() { m_reply.m_diveTo = m_diveTo; }

    private:
        Reply& m_reply;
        int m_diveTo;
    };
    bool diving() const { return m_depth < m_diveTo; }

    /// The share of the next of `left` parts that end at `end`: an even share, now and then most of it; in a
    /// dive, all but a little for the part that carries it.
    qsizetype partOf(qsizetype end, qsizetype left, bool carrier);

    /// `count` values after their count, of which one carries the dive if there is one; their greatest
    /// height.
    template <typename Write>
    int parts(qsizetype count, qsizetype share, Write write)
    {
        const qsizetype end = size() + share;
        const qsizetype carrier = diving() && count > 0 ? qsizetype(below(quint64(count))) : -1;
        int height = 0;
        hold(count);
        m_weighed += valueBytes * count;
        for (qsizetype part = 0; part < count; ++part) {
            release(1);
            // Once the reply weighs what it may, the parts left are the nulls that they were weighed as.
            if (m_weighed >= m_heaviest && part != carrier) {
                put(Marker::Null);
                continue;
            }
            const qsizetype own = partOf(end, count - part, part == carrier);
            const Ashore ashore(*this, carrier >= 0 && part != carrier);
            height = std::max(height, write(part, own));
        }
        return height;
    }

    /// A value of any kind, or mostly of the kind that the field of its name holds.
    int value(Want want, qsizetype share);

    /// A value of another kind than its field's, each kind of the wire as likely as the next.
    int misfit(qsizetype share);

    int fitting(Want want, qsizetype share);

    /// How likely a container is here, of four steps: less so the deeper it would go, and never beyond the
    /// depth.
    std::size_t nesting(qsizetype share) const
    {
        if (!canOpen(2) || share < 12)
            return 0;
        return m_depth < 3 ? 3 : m_depth < 8 ? 2 : m_depth < 24 ? 1 : 0;
    }

    /// The kinds of any value by how likely they are, for each step of nesting: the scalars alike at every
    /// depth, the containers less likely the deeper. Made once, since a list may hold millions of values.
    static constexpr auto anyKinds = [] {
        constexpr std::array<quint32, 14> scalars{6, 1, 2, 2, 4, 4, 6, 2, 2, 3, 1, 1, 3, 3};
        constexpr std::array<quint32, 6> containers{3, 2, 2, 1, 4, 2};
        std::array<std::array<quint32, scalars.size() + containers.size()>, 4> cumulative{};
        for (std::size_t step = 0; step < cumulative.size(); ++step) {
            quint32 sum = 0;
            for (std::size_t kind = 0; kind < cumulative[step].size(); ++kind) {
                sum += kind < scalars.size()
                           ? scalars[kind]
                           : containers[kind - scalars.size()] * std::array{0, 1, 2, 4}[step];
                cumulative[step][kind] = sum;
            }
        }
        return cumulative;
    }();

    int anyValue(qsizetype share);

    /// An integer of the wire's 29 bits, often at an edge of them or of their bytes.
    int integer();

    double someNumber();

    /// A price to the cent, now and then below zero where a stay is refunded.
    double price() { return double(qint64(below(2'000'000)) - 100'000) / 100; }

    int number();

    /// Characters beyond U+FFFF as hotel servers write them, among others; now and then one surrogate alone,
    /// or the two the wrong way round.
    QByteArray withSurrogates();

    /// The content of a text of at most `most` bytes: short, Chinese, with surrogates, or long.
    QByteArray someText(qsizetype most);

    int text(qsizetype share);

    /// A text that a number field may bring in its place: a number, one that is not quite one, or megabytes
    /// of digits.
    int numberText(qsizetype share);

    /// A text that a date field may bring in its place, in any of the forms that servers write, or none.
    int dateText();

    /// A date of the wire: in range, at its edges, beyond them, or not a number.
    int date();

    /// Bytes, such as a hotel's logo.
    int bytes(qsizetype share);

    /// An XML document or XML, which the reader reads as a text and enters in the table of objects.
    int xml(qsizetype share);

    /// A reference to an earlier text: any, or one of `texts`.
    int textReference(qsizetype share, const std::vector<quint32>* texts = nullptr);

    /// A reference to an earlier value: one of `entries`, or any.
    int earlier(qsizetype share, const std::vector<quint32>* entries);

    /// A container that holds the next of the dive in one of its parts, its other parts small.
    int dive(qsizetype share);

    /// What a dive beyond the depth takes, about: a few bytes for each container and its other parts.
    static constexpr qsizetype deepBytes = 1536;

    /// The most that an unfolding takes: its lists, and five bytes at the most for each reference.
    static constexpr qsizetype unfoldingBytes = 3 + 8 * (6 + 32 * 5);

    /// A list of nulls, and lists each of references to the one before: a kilobyte at the most that
    /// unfolds into more values than any reply could bring.
    int unfolding();

    /// The class of an object written before, of the record class or any, that fits the room; none if the
    /// object is to have another.
    std::optional<quint32> earlierClass(int record, bool strict);

    /// Member names of a new class of the record: its fields in any subset and order, some named twice or
    /// many times, some unknown, some very long.
    std::vector<Name> memberNames(int record, qsizetype share);

    /// A class whose traits the reader refuses after them: an externalizable one that it does not know.
    static constexpr quint32 refusedClass = std::numeric_limits<quint32>::max();

    /// The traits of a new class for an object that is to be of the record class, or now and then of any
    /// other; none where the room takes none.
    std::optional<quint32> newClass(int record, bool strict, qsizetype share);

    Want wantOf(int record, int field) const;

    /// An object of the record class, now and then of another; of any class for none.
    int object(int record, qsizetype share, bool strict);

    /// The name/value pairs of a dynamic object up to the empty name: fields of its record class, which the
    /// reader does not read into a record then, and other names.
    int dynamicMembers(int record, qsizetype share);

    /// A list written out: of any items, or of records of a class among a few other items. Inside a
    /// collection it may have named entries, which the collection leaves out.
    int list(Items items, qsizetype share, bool inCollection);

    /// Records of the class, the first with its traits written out and the later ones mostly referring to
    /// its class, among nulls, texts, earlier records, records of other classes and lists.
    int recordItems(int record, qsizetype count, qsizetype share);

    /// `count` items of any kind: each of its own, a million nulls, or a million of one small value.
    int anyItems(qsizetype count, qsizetype share);

    /// How many names, each with its value, a share takes at the most: a thousand, and fewer where the
    /// reply may weigh little more.
    qsizetype namedCount(qsizetype share)
    {
        return count(std::min<qsizetype>({share / 4, 1000, affordable(3 * valueBytes)}));
    }

    /// Named entries up to the empty name, which the caller writes; their greatest height.
    int namedEntries(qsizetype share);

    /// An array with named entries, which the reader reads as a map: the named entries, then the dense ones
    /// named by their places.
    int map(qsizetype share);

    /// An externalizable class: one written before, or its traits, which have no members whatever count
    /// their header says.
    void externalClass(std::vector<quint32>& earlier, QStringView className);

    /// A collection around a list written out here, now and then with named entries that are no items of
    /// it, or around a reference to an earlier list.
    int collection(Items items, qsizetype share);

    /// An object proxy around a value, mostly a map.
    int proxy(qsizetype share);

    /// A list of records of the class, plain or in a collection.
    int records(int record, qsizetype share)
    {
        if (record < 0)
            return list({}, share, false);
        return pick({6, 4}) == 0 ? collection({record}, share) : list({record}, share, false);
    }

    // The envelope.

    /// A text of the envelope after the room for its length was held.
    void shortText(QByteArray bytes);

    /// An identifier as the brokers write them.
    QByteArray identifier();

    /// The acknowledgement that a reply's body holds, as the brokers write one, around what it carries.
    int acknowledgement(qsizetype share);

    /// What an acknowledgement carries: mostly a record or a list of records, now and then anything, and now
    /// and then nested to the reader's depth or beyond.
    int payload(qsizetype share);

    /// The class of what a reply carries: boards and logins, which hold records of their own, are what a
    /// hotel's replies mostly bring.
    int carried()
    {
        return !m_holders.empty() && chance(0.5) ? m_holders[below(m_holders.size())] : anyRecord();
    }

    int diveTo(int depth, qsizetype share);

    /// One AMF0 value of the envelope; a strict array only at its top.
    void amf0(qsizetype share, bool isBody, bool mayBeArray);

    /// A header's or a body's value after its length, which brokers get wrong.
    void entry(qsizetype share, bool isBody);

    Choices& m_choices;
    const qsizetype m_largest;
    const std::vector<RecordClass> m_registry;
    std::vector<int> m_holders; // the classes with a field that holds records
    Flaw m_flaw = Flaw::None;
    bool m_planted = false;
    int m_cap = readerDepth;
    int m_diveTo = 0;
    // The manner of the server, for the whole reply.
    double m_reuse = 0.9;          // of referring to an earlier class rather than writing its traits again
    double m_misfit = 0.2;         // of a member of another kind than its field's
    double m_nameReference = 0.95; // of referring to a name written before rather than writing it again

    std::string m_out;
    qsizetype m_reserved = 0;

    quint32 m_texts = 0;
    QHash<QByteArray, quint32> m_names;
    std::vector<std::pair<quint32, qsizetype>> m_longNames; // their texts and their sizes
    std::vector<quint32> m_numberTexts;

    std::vector<Entry> m_entries;
    std::vector<quint32> m_open;
    std::array<std::vector<quint32>, heldKinds> m_done;
    std::vector<std::vector<quint32>> m_recordsOf;
    std::vector<std::vector<quint32>> m_listsOf;
    int m_depth = 0;
    /// What the reader weighs of the reply so far, in bytes, as near as can be told here.
    qint64 m_weighed = 0;
    /// What the reply is to weigh at the most: for half of them, within what the reader takes.
    qint64 m_heaviest = std::numeric_limits<qint64>::max();

    std::vector<Class> m_classes;
    std::vector<std::vector<quint32>> m_classesOf;
    std::vector<quint32> m_plainClasses;
    std::vector<quint32> m_collectionClasses;
    std::vector<quint32> m_proxyClasses;
};

} // namespace generated::writer
