#pragma once

#include "Format.h"
#include "Numbers.h"
#include "Value.h"

#include <QtEndian>

#include <deque>
#include <exception>
#include <stdexcept>

namespace amf {

class DecodeError : public std::runtime_error {
    using runtime_error::runtime_error;
};

class Reader;
class RecordKind;

/// Hotel servers write a character beyond U+FFFF as two three-byte surrogates, which is not valid UTF-8.
QString decodeText(QByteArrayView bytes);

/// Where one member of a class on the wire lands in a record.
struct Landing {
    enum class Way : quint8 {
        Field,      // read straight into its field
        Overridden, // into its field, and kept as well, since a later member of the same name overrides it
        Nowhere,    // a member of no field, which the record keeps as it came
    };
    Way way = Way::Nowhere;
    int field = 0; // in the record's schema, unless the member lands nowhere
};

/// How the members of one class on the wire land in the fields of a record, matched once for all its objects.
struct Plan {
    std::shared_ptr<const Traits> traits;
    const RecordKind* kind = nullptr;
    std::vector<Landing> members;
    qsizetype recordBytes = 0; // of the kind
};

/// The two forms of a list on the wire: a plain array, and the collection object around one.
enum class ListForm : quint8 { Array, Collection };

/// The value of a list in its form.
inline Value listIn(ListForm form, List items)
{
    return form == ListForm::Array ? Value::array(std::move(items)) : Value::collection(std::move(items));
}

/// Brings back a value that was read straight into records, for a later reference to it.
class Recall {
public:
    virtual ~Recall() = default;
    virtual Value recallRecord(qsizetype record) const = 0;
    /// The list of all its items, records and others, in the form that it came in.
    virtual Value recallList(ListForm form) const = 0;
};

/// Reads values from bytes that nobody vouches for. Whatever is cut short, cyclic, nested too deeply or would
/// unfold beyond reason throws `DecodeError`.
///
/// Objects of a registered class become records as they are read; the public parts below are what a record's
/// reading is made of, and each one keeps the limits of the whole.
class Reader {
    /// Small plain data, so that a table of thousands grows by copying few bytes.
    struct Referable {
        enum class Held : quint8 { Nothing, Value, Date, Record, List }; // nothing while it is being read
        Held held = Held::Nothing;
        quint8 height = 0; // at most the depth limit
        ListForm form = ListForm::Array;
        qint32 weight = 0; // at most the weight limit
        qint32 item = 0;   // the record of the recall, or in the values
        union {
            const Recall* recall = nullptr;
            double date;
        };
    };
    class Values;

public:
    enum class Records { Typed, Generic };

    explicit Reader(QByteArrayView bytes, Records records = Records::Typed);

    template <typename T>
    T readBigEndian()
    {
        return qFromBigEndian<T>(take(sizeof(T)).data());
    }
    QString readShortText();
    /// The value of one header or body of a packet, which has reference tables of its own.
    Value readEnvelopeValue();
    /// One AMF3 value.
    Value readValue();

    struct Class {
        std::shared_ptr<const Traits> traits;
        bool isExternalizable = false;
        bool isDynamic = false;
        /// Set for a sealed class under a registered name, when records are read typed.
        std::shared_ptr<const Plan> plan;
        /// For an object under a registered name, read either way: what its record costs, so that both ways
        /// of reading weigh it alike and agree on what is too large.
        qsizetype recordBytes = 0;
        /// The names of the last dynamic object of the class. A list's rows nearly always have the same ones,
        /// and a hotel keeps some lists by the thousand for its whole stay.
        mutable std::shared_ptr<const Traits> lastDynamic;
    };

    /// The place of a value written out here in the table that later values refer back to. It opens with the
    /// value, which then weighs what is read until it closes; whatever reads the value closes it, once.
    class Slot {
    public:
        /// Opens the slot and weighs the value `weight` to begin with, beside its place in the table.
        explicit Slot(Reader& reader, qint64 weight = 0)
            : m_reader(reader)
            , m_index(reader.m_referables.size())
            , m_weightBefore(reader.m_weight)
            , m_deepestBefore(std::exchange(reader.m_deepest, 0))
        {
            reader.m_referables.emplace_back();
            reader.reach(++reader.m_depth);
            reader.spend(slotWeight + weight);
        }
        Slot(const Slot&) = delete;
        Slot& operator=(const Slot&) = delete;
        ~Slot() { Q_ASSERT(m_closed || std::uncaught_exceptions() > 0); }

        Reader& reader() const { return m_reader; }
        /// Weighs the value at least as much as `bytes` of memory: what a record costs once it is made.
        void weighAtLeast(qsizetype bytes)
        {
            const qint64 weighed = m_reader.m_weight - m_weightBefore;
            if (bytes / bytesPerWeight > weighed)
                m_reader.spend(bytes / bytesPerWeight - weighed);
        }

        Value close(Value value);
        void closeDate(double epochMilliseconds);
        /// For an object that was read into a record: the recall makes its value if something refers back.
        void close(const Recall& recall, qsizetype record);
        /// For a list that was read into records.
        void close(const Recall& recall, ListForm form);

    private:
        Referable& closed();

        Reader& m_reader;
        std::size_t m_index;
        qint64 m_weightBefore;
        int m_deepestBefore;
        bool m_closed = false;
    };

    /// Where the items of a list go as they are read: into values, or into the records of a field.
    class Items {
    public:
        virtual ~Items() = default;
        /// The items of a list written out here, after its header; the reader has weighed their count.
        virtual void read(Reader& reader, quint32 count) = 0;
        /// An item that is an object of a class with a plan, after its class. False leaves it to the reader;
        /// true when it was read, and its slot closed.
        virtual bool readRecord(Slot&, const std::shared_ptr<const Plan>&) { return false; }
        /// The value of the list of the items, which closes the slot of their array, and then the slot of the
        /// collection around it if there is one: the collection's value is made of the array's.
        virtual Value close(Slot& array, Slot* collection) = 0;
    };

    quint8 readMarker() { return readBigEndian<quint8>(); }
    Q_ALWAYS_INLINE quint32 readU29()
    {
        const auto byte = readBigEndian<quint8>();
        return byte < 0x80 ? byte : readLongU29(byte & 0x7F);
    }
    qint32 readInteger();
    /// Stays valid until the next text is read.
    Q_ALWAYS_INLINE const QString& readString() { return readString(readU29()); }
    /// The same after its header.
    Q_ALWAYS_INLINE const QString& readString(quint32 header)
    {
        if (header & inlineText)
            return header == inlineText ? m_emptyText : readInlineString(header >> 1);
        const QString& text = referenced(m_strings, header >> 1).text;
        if (text.size() >= charactersPerWeight) // most are a letter or two, and weigh nothing
            spend(text.size() / charactersPerWeight);
        return text;
    }
    /// The value after its marker.
    Value readValue(quint8 marker);
    /// The value after its marker; the items of a list written out here, plain or as a collection, go into
    /// `items`, which then makes the value of the list.
    Value readValue(quint8 marker, Items& items);
    /// A value written out earlier, after the header that refers back to it.
    Value readReference(quint32 header);
    /// One item of a list whose items go into `items`: none when they took it as a record.
    Q_ALWAYS_INLINE std::optional<Value> readItem(Items& items)
    {
        const quint8 marker = readMarker();
        if (marker != quint8(format::Marker::Object))
            return readValue(marker);
        const quint32 header = readU29();
        if (!(header & format::inlineObject))
            return readReference(header);
        Slot slot(*this, objectWeight);
        const Class& type = readObjectClass(header);
        if (type.plan && items.readRecord(slot, type.plan))
            return std::nullopt;
        return readObject(slot, type);
    }
    /// Fails unless as many values may follow, and weighs them.
    void expectValues(quint32 count)
    {
        expectItems(count);
        spend(count);
    }
    /// Fails unless as many items of a byte or more may follow.
    void expectItems(qsizetype count) const
    {
        if (count > remaining())
            cutShort();
    }
    /// Makes room for `count` items in a container that reading fills, and weighs the room that it really
    /// takes; a container shared with another takes all of it anew. Reading grows a container through here
    /// and `append`, or into room that its items paid for when they were expected, such as the values of a
    /// list or the room of a list of records, so that what it holds is weighed where it is allocated.
    template <typename Container>
    void reserve(Container& container, qsizetype count)
    {
        const auto roomOf = [&container] { return qsizetype(container.capacity()); };
        const qsizetype before = isShared(container) ? 0 : roomOf();
        if (count <= before)
            return;
        weigh(allocation((count - before) * qsizetype(sizeof(typename Container::value_type))));
        container.reserve(count);
        weigh((roomOf() - count) * qsizetype(sizeof(typename Container::value_type)));
    }
    /// Adds an item, doubling the room when there is none left.
    template <typename Container, typename Item>
    void append(Container& container, Item&& item)
    {
        if (qsizetype(container.size()) == qsizetype(container.capacity()) || isShared(container))
            reserve(container, std::max<qsizetype>(4, 2 * qsizetype(container.size())));
        container.push_back(std::forward<Item>(item));
    }
    /// A remaining byte count, which no list may exceed in items.
    qsizetype remaining() const { return m_end - m_next; }
    /// Weighs what a value costs in memory beyond what its reading weighed, such as a record made of it.
    void weigh(qsizetype bytes) { spend((bytes + bytesPerWeight - 1) / bytesPerWeight); }
    /// What a block of the heap of `bytes` takes, with the allocator's own header and rounding.
    static constexpr qsizetype allocation(qsizetype bytes) { return bytes + heapOverhead; }
    /// The same for an object that is shared, which holds its counts of owners beside it in one block.
    static constexpr qsizetype sharedAllocation(qsizetype bytes)
    {
        return allocation(bytes + qsizetype(2 * sizeof(void*)));
    }
    /// What the reading has weighed so far, in bytes. While it reads, the heap never holds more than
    /// `peakFactor` times as much for it.
    qint64 bytesWeighed() const { return m_weight * bytesPerWeight; }
    /// Keeps a recall for as long as the references of this envelope value last. The record whose member
    /// it reads pays for it, as for the room of its fields.
    template <typename R, typename... Arguments>
    R& keep(Arguments&&... arguments)
    {
        auto recall = std::make_unique<R>(std::forward<Arguments>(arguments)...);
        R& kept = *recall;
        m_recalls.push_back(std::move(recall));
        return kept;
    }
    /// A text and the number that it reads as, which is converted once for each text of the table, however
    /// often the text is referred to: the digits of a price may run to megabytes.
    std::pair<const QString&, double> readNumberText();

    /// A place to gather what the record being read keeps of its members, which nested records share.
    template <typename Gathered>
    Gathered& gathered()
    {
        if (!m_gathered)
            m_gathered = std::make_shared<Gathered>();
        return *static_cast<Gathered*>(m_gathered.get());
    }

    /// The weight at which a decode stops, and what the heap may hold for one at the most: `peakFactor` times
    /// the weight that it has reached, beside `fixedBytes`. A weight stands for the 32 bytes of one value; a
    /// container that doubles holds its old room beside the new one for a moment, and a list of records
    /// doubles its room, hence the factor of two. With the limit for 46 MB no decode holds more than 98 MB,
    /// and a board of about 25,000 rooms in full is read.
    static constexpr qint64 bytesPerWeight = 32;
    static constexpr qint64 maxWeight = 1'450'000;
    static constexpr qint64 peakFactor = 2;
    /// The room that one list of records at a time may make for its first records before they have come,
    /// so that a board of a few thousand rooms is read without moving them.
    static constexpr qsizetype firstRoomBytes = 5 << 20;
    /// What a reader holds beside, whatever it reads: that room, the first blocks of its tables, and the room
    /// in which records gather what they keep of their members.
    static constexpr qint64 fixedBytes = firstRoomBytes + (qint64(64) << 10);
    bool takeFirstRoom() { return !std::exchange(m_firstRoomTaken, true); }
    void releaseFirstRoom() { m_firstRoomTaken = false; }

private:
    // Two bytes of back reference can stand for a whole tree, so size on the wire says little about what a
    // reply costs once it has become records and lines on a screen. Each value is weighed as if it were
    // written out in full, and as what it holds while it is read: its place in its list, in the tables of
    // references and texts, and every block that reading allocates for it, at the room that the block really
    // takes. Both ways of reading weigh the same bytes alike; an object under a registered name weighs at
    // least what its record takes, whichever way it is read.
    static constexpr int maxDepth = 64;
    /// An object and the list of its members, beside its members themselves.
    static constexpr qint64 objectWeight = 3;
    /// A value's place in the table of references, and the value kept there.
    static constexpr qint64 slotWeight = 2;
    /// What a list allocates to hold its items.
    static constexpr qint64 listWeight = 2;
    /// What the allocator adds to each block: its header, and the rounding.
    static constexpr qsizetype heapOverhead = 24;

    template <typename Container>
    static bool isShared(const Container& container)
    {
        if constexpr (requires { container.isDetached(); })
            return !container.isDetached() && container.capacity() > 0;
        else
            return false;
    }

    QByteArrayView take(qsizetype count)
    {
        if (count > remaining())
            cutShort();
        return {std::exchange(m_next, m_next + count), count};
    }
    static constexpr quint32 inlineText = 1;
    static constexpr qint64 charactersPerWeight = 16;
    const QString& readInlineString(quint32 size);
    /// Weighs what a text read from the bytes holds.
    void weighText(const QString& text);
    [[noreturn]] static void referenceToNothing();
    template <typename Table>
    static typename Table::reference referenced(Table& table, quint32 index)
    {
        if (index >= table.size())
            referenceToNothing();
        return table[index];
    }
    [[noreturn]] static void cutShort();
    [[noreturn]] static void tooLarge();
    [[noreturn]] static void tooDeep();
    Q_ALWAYS_INLINE quint32 readLongU29(quint32 value)
    {
        for (int i = 0; i < 2; ++i) {
            const auto byte = readBigEndian<quint8>();
            value = value << 7 | (byte & 0x7F);
            if (byte < 0x80)
                return value;
        }
        return value << 8 | readBigEndian<quint8>();
    }
    Value readAmf0Value(bool mayBeArray);
    /// A list, a date, an object, a text or bytes, after its marker and its header.
    Value readReferable(quint8 marker, quint32 header, Items& items);
    /// The class of an object, after its header.
    const Class& readObjectClass(quint32 header)
    {
        if (header & format::inlineTraits)
            return readClass(header);
        return referenced(m_classes, header >> 2);
    }
    /// Of traits written out here.
    const Class& readClass(quint32 header);
    Value readArray(Slot& slot, quint32 count, Items& items);
    Value readMap(Slot& slot, quint32 count, QString firstName);
    /// So many values in turn, the items of a map or the members of an object, after those in `values`, once
    /// they may follow.
    void readValues(List& values, quint32 count);
    /// Of a list without named entries, after its name.
    Value readItems(Slot& slot, quint32 count, Items& items);
    /// The rest of an object, after its class.
    Value readObject(Slot& slot, const Class& type, Items& items);
    /// Of an object whose lists hold values.
    Value readObject(Slot& slot, const Class& type);
    Value readExternal(Slot& slot, const QString& className, Items& items);
    void readNamedValues(QStringList& names, List& values, QString name);
    /// The items of the array of a collection, which are its dense part.
    Value readCollection(Slot& slot, Items& items);
    void spend(qint64 weight)
    {
        m_weight += weight;
        if (m_weight > maxWeight)
            tooLarge();
    }
    void reach(int depth)
    {
        m_deepest = std::max(m_deepest, depth);
        if (depth > maxDepth)
            tooDeep();
    }

    const char* m_next;
    const char* m_end;
    Records m_records;
    const QString m_emptyText = QStringLiteral("");
    struct TextEntry {
        QString text;
        std::optional<double> number; // once it has been read as one
    };
    std::vector<TextEntry> m_strings;
    std::deque<Class> m_classes; // whose classes stay in place while more are read
    // In deques, which grow without a second copy of what they hold.
    std::deque<Referable> m_referables;
    std::deque<Value> m_values; // of the referables that hold one
    std::vector<std::unique_ptr<const Recall>> m_recalls;
    std::shared_ptr<void> m_gathered;
    bool m_firstRoomTaken = false;
    qint64 m_weight = 0;
    int m_depth = 0;
    int m_deepest = 0;
};

/// A field of a record under the name that the wire gives it, and what it holds.
struct WireField {
    enum class Kind : quint8 { Text, Number, Integer, Date, Record, Records, Other };
    QString name;
    Kind kind = Kind::Other;
    /// The class name of the record, or of the records of the list, that the field holds.
    QString recordClass;
};

/// A record that the reader fills straight from the bytes, known by the class name under which it travels.
class RecordKind {
public:
    virtual ~RecordKind() = default;
    /// Every field, those of its bases first.
    virtual std::vector<WireField> fields() const = 0;
    /// None for a class whose objects are better read as values.
    virtual std::optional<std::vector<Landing>> landings(const QStringList& names) const = 0;
    /// What one record costs at the most while it is read.
    virtual qsizetype recordBytes() const = 0;
    /// The members of one object of the plan's class, after its class; closes its slot.
    virtual Value read(Reader::Slot& slot, const std::shared_ptr<const Plan>& plan) const = 0;
};

/// From then on, objects of that class are read into the record. A kind registered again under another name
/// leaves the first.
void registerRecord(const QString& previousName, const QString& className, const RecordKind& kind);
/// Every class name that is read into records, with its record.
std::vector<std::pair<QString, const RecordKind*>> registeredRecords();

} // namespace amf
