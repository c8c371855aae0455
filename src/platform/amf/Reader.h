#pragma once

#include "Format.h"
#include "Value.h"

#include <QtEndian>

#include <deque>
#include <stdexcept>

namespace amf {

class DecodeError : public std::runtime_error {
    using runtime_error::runtime_error;
};

class Reader;
class RecordKind;

/// Hotel servers write a character beyond U+FFFF as two three-byte surrogates, which is not valid UTF-8.
QString decodeText(QByteArrayView bytes);

/// How the members of one class on the wire land in the fields of a record, matched once for all its objects.
struct Plan {
    std::shared_ptr<const Traits> traits;
    const RecordKind* kind = nullptr;
    /// For each member, the index of its field in the record's schema; -1 for a member of no field, and
    /// -2 - the index for one that a later member of the same name overrides.
    std::vector<int> fields;
};

/// A record that the reader fills straight from the bytes, known by the class name under which it travels.
class RecordKind {
public:
    virtual ~RecordKind() = default;
    virtual std::vector<int> fieldsOf(const QStringList& names) const = 0;
    /// The members of one object of the plan's class, after its traits.
    virtual Value read(Reader& reader, const std::shared_ptr<const Plan>& plan) const = 0;
};

/// From then on, objects of that class are read into the record. A kind registered again under another name
/// leaves the first.
void registerRecord(const QString& previousName, const QString& className, const RecordKind& kind);

/// Brings back a value that was read straight into a record, for a later reference to it.
class Recall {
public:
    virtual ~Recall() = default;
    virtual Value recall(qsizetype item) const = 0;
};

/// Reads values from bytes that nobody vouches for. Whatever is cut short, cyclic, nested too deeply or would
/// unfold beyond reason throws `DecodeError`.
///
/// Objects of a registered class become records as they are read; the public steps below are what a record's
/// reading is made of, and each one keeps the limits of the whole.
class Reader {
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
        /// Set for a sealed class under a registered name.
        std::shared_ptr<const Plan> plan;
        /// The names of the last dynamic object of the class. A list's rows nearly always have the same ones,
        /// and a hotel keeps some lists by the thousand for its whole stay.
        mutable std::shared_ptr<const Traits> lastDynamic;
    };
    /// A slot in the table of objects that later ones may refer back to.
    struct Slot {
        std::size_t index;
        qint64 weightBefore;
        int deepestBefore;
    };

    quint8 readMarker() { return readBigEndian<quint8>(); }
    Q_ALWAYS_INLINE quint32 readU29()
    {
        const auto byte = readBigEndian<quint8>();
        return byte < 0x80 ? byte : readLongU29(byte & 0x7F);
    }
    qint32 readInteger();
    /// Stays valid until the next text is read.
    Q_ALWAYS_INLINE const QString& readString()
    {
        const quint32 header = readU29();
        if (header & inlineText)
            return header == inlineText ? m_emptyText : readInlineString(header >> 1);
        const QString& text = referenced(m_strings, header >> 1);
        if (text.size() >= charactersPerWeight) // most are a letter or two, and weigh nothing
            spend(text.size() / charactersPerWeight);
        return text;
    }
    /// The value after its marker.
    Value readValue(quint8 marker);
    /// A list, a date, an object or bytes, after its marker and its header.
    Value readReferable(quint8 marker, quint32 header);
    /// Fails unless as many values may follow, and weighs them.
    void expectValues(quint32 count)
    {
        if (count > remaining())
            cutShort();
        spend(count);
    }
    /// Opens the slot of an object whose header says it is written out here.
    Slot openSlot()
    {
        const Slot slot{m_referables.size(), m_weight, std::exchange(m_deepest, 0)};
        m_referables.emplace_back();
        reach(++m_depth);
        return slot;
    }
    void closeSlot(const Slot& slot, Value value);
    void closeDate(const Slot& slot, double epochMilliseconds);
    /// For an object that was read into a record: the recall makes its value if something refers back to it.
    void closeSlot(const Slot& slot, const Recall& recall, qsizetype item);
    /// Keeps a recall for as long as the references of this envelope value last.
    const Recall& keep(std::unique_ptr<const Recall> recall);
    /// The class of an object, after its header, once the object's slot is open. Weighs the object.
    const Class& readObjectClass(quint32 header)
    {
        spend(objectWeight);
        if (header & format::inlineTraits)
            return readClass(header);
        return referenced(m_classes, header >> 2);
    }
    /// The rest of an object, after its class.
    Value readObject(const Class& type);
    /// The rest of a list, after its header and the name that ends its named entries.
    Value readArray(quint32 count, QString firstName);
    /// A remaining byte count, which no list may exceed in items.
    qsizetype remaining() const { return m_end - m_next; }

private:
    // Two bytes of back reference can stand for a whole tree, so size on the wire says little about what a
    // reply costs once it has become records and lines on a screen. Each value is weighed as if it were
    // written out in full. The limit holds about 30,000 rooms.
    static constexpr qint64 maxWeight = 2'000'000;
    static constexpr int maxDepth = 64;
    static constexpr qint64 objectWeight = 32;

    /// Small plain data, so that a table of thousands grows by copying few bytes.
    struct Referable {
        enum class Held : quint8 { Nothing, Value, Date, Recall }; // nothing while it is being read
        Held held = Held::Nothing;
        quint8 height = 0; // at most the depth limit
        qint32 weight = 0; // at most the weight limit
        qint32 item = 0;   // of the recall, or in the values
        union {
            const Recall* recall = nullptr;
            double date;
        };
    };

    QByteArrayView take(qsizetype count)
    {
        if (count > remaining())
            cutShort();
        return {std::exchange(m_next, m_next + count), count};
    }
    static constexpr quint32 inlineText = 1;
    static constexpr qint64 charactersPerWeight = 16;
    const QString& readInlineString(quint32 size);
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
    Value readContent(quint8 marker, quint32 header);
    Value readExternal(const QString& className);
    /// Of traits written out here.
    const Class& readClass(quint32 header);
    List readValues(quint32 count);
    void readNamedValues(QStringList& names, List& values, QString name);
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
    Referable& closed(const Slot& slot)
    {
        --m_depth;
        Referable& referable = m_referables[slot.index];
        referable.weight = qint32(m_weight - slot.weightBefore);
        referable.height = quint8(m_deepest - m_depth);
        reach(slot.deepestBefore);
        return referable;
    }

    const char* m_next;
    const char* m_end;
    Records m_records;
    const QString m_emptyText = QStringLiteral("");
    std::vector<QString> m_strings;
    std::deque<Class> m_classes; // whose classes stay in place while more are read
    std::vector<Referable> m_referables;
    std::vector<Value> m_values; // of the referables that hold one
    std::vector<std::unique_ptr<const Recall>> m_recalls;
    qint64 m_weight = 0;
    int m_depth = 0;
    int m_deepest = 0;
};

} // namespace amf
