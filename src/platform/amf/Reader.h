#pragma once

#include "Format.h"
#include "Numbers.h"
#include "Value.h"

#include <QtEndian>

#include <exception>
#include <stdexcept>
#include <unordered_map>

namespace amf {

class DecodeError : public std::runtime_error {
    using runtime_error::runtime_error;
};

class Reader;
class RecordKind;
struct KeptList;

/// Hotel servers write a character beyond U+FFFF as two three-byte surrogates, which is not valid UTF-8.
QString decodeText(QByteArrayView bytes);

/// Where records are made of values: directly, or while a reply is read, which reads a long text as a number
/// or a date once for all who refer to it (the digits of a price may run to megabytes, and a thousand members
/// may refer to them), and charges the blocks that the records take.
class Filling {
public:
    /// Reads each text anew, and charges nothing.
    static Filling& direct();

    virtual double number(const QString& text) { return numbers::fromText(text); }
    virtual QDateTime date(const QString& text) { return Value::dateTimeOfText(text); }
    /// A block of the heap that filling a record made, of `bytes` as the heap takes it.
    virtual void charge(qsizetype bytes) { Q_UNUSED(bytes); }
    /// Whether the blocks that it makes are charged at all.
    virtual bool charges() const { return false; }

protected:
    Filling() = default;
    Filling(const Filling&) = default;
    Filling& operator=(const Filling&) = default;
    ~Filling() = default;
};

/// What a record read from the bytes keeps of a member that its field would not give back as it came: the
/// member itself, or for a list read into records what the list holds beside its records.
struct Kept {
    Value value;
    std::shared_ptr<const KeptList> list;
};

/// By member, in their order.
using KeptMembers = std::vector<std::pair<int, Kept>>;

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
};

/// The two forms of a list on the wire: a plain array, and the collection object around one.
enum class ListForm : quint8 { Array, Collection };

/// Brings back a value that was read straight into records, for a later reference to it, and weighs what it
/// makes in the reading.
class Recall {
public:
    virtual ~Recall() = default;
    virtual Value recallRecord(Reader& reader, qsizetype record) const = 0;
    /// The list of all its items, records and others, in the form that it came in.
    virtual Value recallList(Reader& reader, ListForm form) const = 0;
};

/// Reads values from bytes that nobody vouches for. Whatever is cut short, cyclic, nested too deeply or would
/// cost beyond reason throws `DecodeError`.
///
/// Objects of a registered class become records as they are read; the public parts below are what a record's
/// reading is made of, and each one keeps the limits of the whole.
///
/// Two bytes of back reference can stand for a whole tree, so size on the wire says little about what a
/// reply costs once it has become records and lines on a screen. A reading keeps two tallies, in bytes. Its
/// heap is every block that it allocates, charged where it is allocated at the room that the block really
/// takes, less what it has given back of the blocks that it freed; the heap never holds more for it than
/// the most that tally reached, which the reply fuzzer checks on every input. Its weight is every charge,
/// none given back, and for each reference the weight of what it refers to, as if that were written out
/// again: what a screen or the writer may make of the reply. The reading stops once its weight passes
/// `maxWeightBytes`.
class Reader final : public Filling {
    /// Small plain data, so that a table of thousands grows by copying few bytes.
    struct Referable {
        enum class Held : quint8 { Nothing, Value, Date, Record, List }; // nothing while it is being read
        Held held = Held::Nothing;
        quint8 height = 0; // at most the depth limit
        ListForm form = ListForm::Array;
        qint32 weight = 0; // in bytes, at most the limit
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
        /// The names of the last dynamic object of the class. A list's rows nearly always have the same ones,
        /// and a hotel keeps some lists by the thousand for its whole stay.
        mutable std::shared_ptr<const Traits> lastDynamic;
    };

    /// The place of a value written out here in the table that later values refer back to. It opens with the
    /// value, which then weighs what is read until it closes; whatever reads the value closes it, once.
    class Slot {
    public:
        explicit Slot(Reader& reader)
            : m_reader(reader)
            , m_index(reader.m_referables.size())
            , m_deepestBefore(std::exchange(reader.m_deepest, 0))
        {
            reader.appendToTable(reader.m_referables, Referable());
            excludeSoFar();
            reader.reach(++reader.m_depth);
        }
        Slot(const Slot&) = delete;
        Slot& operator=(const Slot&) = delete;
        ~Slot() { Q_ASSERT(m_closed || std::uncaught_exceptions() > 0); }

        Reader& reader() const { return m_reader; }
        /// What was weighed since the value began belongs to the list around it, not to the value: the room
        /// that a list makes for its records as one of them comes.
        void excludeSoFar()
        {
            m_weightBefore = m_reader.m_weightBytes;
            m_tablesBefore = m_reader.m_tableBytes;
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
        qint64 m_weightBefore = 0;
        qint64 m_tablesBefore = 0;
        int m_deepestBefore;
        bool m_closed = false;
    };

    /// Where the items of a list go as they are read: into values, or into the records of a field.
    class Items {
    public:
        virtual ~Items() = default;
        /// The items of a list written out here, after its header, once they may follow.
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
        if (text.size() >= shortText) // most are a letter or two, and their places weigh them
            spend(textAllocation(text));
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
        Slot slot(*this);
        const Class& type = readObjectClass(header);
        if (type.plan && items.readRecord(slot, type.plan))
            return std::nullopt;
        return readObject(slot, type);
    }
    /// Fails unless as many items of a byte or more may follow.
    void expectItems(qsizetype count) const
    {
        if (count > remaining())
            cutShort();
    }
    /// Makes room for `count` items in a container that reading fills, and charges the block that it
    /// allocates; a container shared with another takes all of it anew.
    template <typename Container>
    void reserve(Container& container, qsizetype count)
    {
        if (count <= qsizetype(container.capacity()) && !isShared(container))
            return;
        const qsizetype freed = roomOf(container);
        const qsizetype asked = roomAllocation<Container>(count);
        charge(asked);
        container.reserve(count);
        charge(roomOf(container) - asked); // what the container took beyond, which it will give back
        refund(freed);
    }
    /// What the room of a container that reading fills holds of its charges: none for one that it shares.
    template <typename Container>
    static qsizetype roomOf(const Container& container)
    {
        return isShared(container) || container.capacity() == 0
                   ? 0
                   : roomAllocation<Container>(qsizetype(container.capacity()));
    }
    /// Adds an item, doubling the room when there is none left.
    template <typename Container, typename Item>
    void append(Container& container, Item&& item)
    {
        if (qsizetype(container.size()) == qsizetype(container.capacity()) || isShared(container))
            reserve(container, std::max<qsizetype>(4, 2 * qsizetype(container.size())));
        container.push_back(std::forward<Item>(item));
    }
    /// Adds what a record keeps of a member to the gathering of the records being read.
    void gather(int member, Kept&& kept) { appendToTable(m_gathering, std::pair(member, std::move(kept))); }
    /// A remaining byte count, which no list may exceed in items.
    qsizetype remaining() const { return m_end - m_next; }
    /// Charges a block that reading allocates, of `bytes` as the heap takes it, before it is allocated
    /// wherever its size is known by then.
    void charge(qsizetype bytes) override
    {
        m_heldBytes += bytes;
        m_heapBytes = std::max(m_heapBytes, m_heldBytes);
        spend(bytes);
    }
    /// Gives back what a block that reading frees was charged, such as the old room of a container that
    /// grew. Its weight stays.
    void refund(qsizetype bytes) { m_heldBytes -= bytes; }
    /// What a block of the heap of `bytes` takes, with the allocator's own header and rounding: a large one
    /// may be pages of its own.
    static constexpr qsizetype allocation(qsizetype bytes)
    {
        return bytes < largeBlock ? bytes + heapOverhead
                                  : (bytes + heapOverhead + pageBytes - 1) / pageBytes * pageBytes;
    }
    /// The same for an object that is shared, which holds its counts of owners beside it in one block.
    static constexpr qsizetype sharedAllocation(qsizetype bytes)
    {
        return allocation(bytes + qsizetype(2 * sizeof(void*)));
    }
    /// The block of a container's room for `count` items: Qt's containers hold their header in it.
    template <typename Container>
    static constexpr qsizetype roomAllocation(qsizetype count)
    {
        const qsizetype header = requires(Container container)
        {
            container.isDetached();
        }
        ? qtHeader : 0;
        return allocation(header + count * qsizetype(sizeof(typename Container::value_type)));
    }
    /// What a text's own block takes, its ending zero with it, and none for static data.
    static qsizetype textAllocation(const QString& text)
    {
        return text.capacity() > 0 ? roomAllocation<QString>(text.capacity() + 1) : 0;
    }
    static qsizetype bytesAllocation(const QByteArray& bytes)
    {
        return bytes.capacity() > 0 ? roomAllocation<QByteArray>(bytes.capacity() + 1) : 0;
    }

    /// What a reading has allocated and weighed so far, in bytes: the most that the blocks that it charged
    /// held at any moment, and its weight.
    struct Tally {
        qint64 heapBytes = 0;
        qint64 weightBytes = 0;
    };
    Tally tally() const { return {m_heapBytes, m_weightBytes}; }

    /// Keeps a recall for as long as the references of this envelope value last.
    template <typename R, typename... Arguments>
    R& keep(Arguments&&... arguments)
    {
        chargeTable(allocation(sizeof(R)));
        auto recall = std::make_unique<R>(std::forward<Arguments>(arguments)...);
        R& kept = *recall;
        appendToTable(m_recalls, std::move(recall));
        return kept;
    }
    /// A text and the number that it reads as, once for each text of the table however often it is referred
    /// to.
    std::pair<QString, double> readNumberText();
    /// The same for a date.
    std::pair<QString, QDateTime> readDateText();
    /// A text of a value read earlier in this reply, as a number or a date: a long one once for all who refer
    /// to it.
    double number(const QString& text) override;
    QDateTime date(const QString& text) override;
    bool charges() const override { return true; }

    /// What the records being read keep of their members, which nested records share.
    KeptMembers& gathering() { return m_gathering; }

    /// The weight at which a reading stops: what a decode holds at the most.
    static constexpr qint64 maxWeightBytes = qint64(80) << 20;

private:
    static constexpr int maxDepth = 64;
    /// What the allocator adds to each block: its header, and the rounding.
    static constexpr qsizetype heapOverhead = 24;
    /// From this size on, a block may be mapped as pages of its own.
    static constexpr qsizetype largeBlock = 128 << 10;
    static constexpr qsizetype pageBytes = 4096;
    /// What Qt's containers hold at the start of their block.
    static constexpr qsizetype qtHeader = 16;
    /// A text from this length on is long: a reference to it weighs it again, and a record made of values
    /// finds what it reads as among the texts of the table.
    static constexpr qsizetype shortText = 16;
    static constexpr qsizetype longText = 64;

    /// The reader's own tables belong to no value: a reference to a value weighs what the value holds, and
    /// a table that grows as the value is read holds the places of all before it.
    void chargeTable(qsizetype bytes)
    {
        m_tableBytes += bytes;
        charge(bytes);
    }
    template <typename Container, typename Item>
    void appendToTable(Container& container, Item&& item)
    {
        const qint64 before = m_weightBytes;
        append(container, std::forward<Item>(item));
        m_tableBytes += m_weightBytes - before;
    }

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
    const QString& readInlineString(quint32 size);
    /// Reads a text from the bytes and charges its block.
    QString readText(qsizetype size);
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
    /// Steps whose cost grows with a text's length are done once for each text of the table, which a reading
    /// holds to: they spend from twice the reply's bytes.
    void spendWork(qsizetype characters)
    {
        m_workLeft -= characters;
        if (m_workLeft < 0)
            throw DecodeError("too much work");
    }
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
        return *referenced(m_classes, header >> 2);
    }
    /// Of traits written out here.
    const Class& readClass(quint32 header);
    Value readArray(Slot& slot, quint32 count, Items& items);
    Value readMap(Slot& slot, quint32 count, QString firstName);
    /// So many values in turn, the items of a map or the members of an object, after those in `values`.
    void readValues(List& values, quint32 count);
    /// Of a list without named entries, after its name.
    Value readItems(Slot& slot, quint32 count, Items& items);
    /// The rest of an object, after its class.
    Value readObject(Slot& slot, const Class& type, Items& items);
    /// Of an object whose lists hold values.
    Value readObject(Slot& slot, const Class& type);
    /// The names of a dynamic object of the class: those of its last one when they are the same texts.
    std::shared_ptr<const Traits> dynamicNames(const Class& type, List& values);
    Value readExternal(Slot& slot, const QString& className, Items& items);
    void readNamedValues(QStringList& names, List& values, QString name);
    /// The items of the array of a collection, which are its dense part.
    Value readCollection(Slot& slot, Items& items);
    /// The value of a list or an object, whose shared block is charged here.
    Value listValue(List items);
    Value objectValue(std::shared_ptr<const Traits> traits, List values);
    /// The entry of the table that holds a long text, by its characters; none for any other text.
    struct TextEntry;
    TextEntry* entryOf(const QString& text);
    /// The entry of a text read here; none for the empty text, which has none.
    TextEntry* readEntry();
    double numberOf(TextEntry& entry);
    QDateTime dateOf(TextEntry& entry);
    void spend(qint64 bytes)
    {
        m_weightBytes += bytes;
        if (m_weightBytes > maxWeightBytes)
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
        double number = 0;
        qint64 date = 0; // epoch milliseconds, if valid
        enum Read : quint8 { AsNumber = 1, AsDate = 2, AsValidDate = 4 };
        quint8 read = 0;
    };
    std::vector<TextEntry> m_strings;
    /// The long texts of the table, by the address of their characters, which stay in place while it reads.
    std::unordered_map<const QChar*, quint32> m_longTexts;
    std::vector<std::unique_ptr<const Class>> m_classes; // whose classes stay in place while more are read
    std::vector<Referable> m_referables;
    std::vector<Value> m_values; // of the referables that hold one
    std::vector<std::unique_ptr<const Recall>> m_recalls;
    KeptMembers m_gathering;
    qint64 m_heldBytes = 0; // what the blocks charged hold now
    qint64 m_heapBytes = 0; // and the most that they held
    qint64 m_weightBytes = 0;
    qint64 m_tableBytes = 0; // of the weight
    qint64 m_workLeft;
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
    /// The members of one object of the plan's class, after its class; closes its slot.
    virtual Value read(Reader::Slot& slot, const std::shared_ptr<const Plan>& plan) const = 0;
};

/// From then on, objects of that class are read into the record. A kind registered again under another name
/// leaves the first.
void registerRecord(const QString& previousName, const QString& className, const RecordKind& kind);
/// Every class name that is read into records, with its record.
std::vector<std::pair<QString, const RecordKind*>> registeredRecords();

} // namespace amf
