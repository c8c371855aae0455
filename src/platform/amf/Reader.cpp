#include "Reader.h"

#include "Format.h"

#include <QHash>

#include <array>
#include <mutex>

namespace amf {

using namespace format;

namespace {

/// Nearly every field of a room is one letter. Made of static data, such a text is copied and dropped without
/// counting references, which is much of what a large board costs.
QString singleLetter(char letter)
{
    static constexpr auto letters = [] {
        std::array<std::array<QChar, 2>, 0x80> all{};
        for (std::size_t code = 0; code < all.size(); ++code)
            all[code][0] = char16_t(code);
        return all;
    }();
    return QString::fromRawData(letters[std::size_t(letter)].data(), 1);
}

struct Registry {
    std::mutex mutex;
    QHash<QString, const RecordKind*> kinds;
};

Registry& registry()
{
    static Registry records;
    return records;
}

const RecordKind* registeredKind(const QString& className)
{
    Registry& records = registry();
    const std::lock_guard lock(records.mutex);
    return records.kinds.value(className);
}

} // namespace

void registerRecord(const QString& previousName, const QString& className, const RecordKind& kind)
{
    Registry& records = registry();
    const std::lock_guard lock(records.mutex);
    if (records.kinds.value(previousName) == &kind)
        records.kinds.remove(previousName);
    if (!className.isEmpty())
        records.kinds.insert(className, &kind);
}

std::vector<std::pair<QString, const RecordKind*>> registeredRecords()
{
    Registry& records = registry();
    const std::lock_guard lock(records.mutex);
    std::vector<std::pair<QString, const RecordKind*>> all;
    for (auto kind = records.kinds.cbegin(); kind != records.kinds.cend(); ++kind)
        all.emplace_back(kind.key(), kind.value());
    return all;
}

QString decodeText(QByteArrayView bytes)
{
    if (bytes.size() == 1 && quint8(bytes[0]) < 0x80)
        return singleLetter(bytes[0]);
    if (!bytes.contains('\xED'))
        return QString::fromUtf8(bytes);

    QString text;
    qsizetype start = 0;
    for (qsizetype i = 0; i + 2 < bytes.size(); ++i) {
        if (quint8(bytes[i]) != 0xED || (bytes[i + 1] & 0xE0) != 0xA0 || (bytes[i + 2] & 0xC0) != 0x80)
            continue;
        text += QString::fromUtf8(bytes.sliced(start, i - start));
        text += QChar(0xD000 | (bytes[i + 1] & 0x3F) << 6 | (bytes[i + 2] & 0x3F));
        start = i + 3;
    }
    return start == 0 ? QString::fromUtf8(bytes) : text + QString::fromUtf8(bytes.sliced(start));
}

Reader::Reader(QByteArrayView bytes, Records records)
    : m_next(bytes.begin())
    , m_end(bytes.end())
    , m_records(records)
{}

void Reader::cutShort()
{
    throw DecodeError("cut short");
}

void Reader::tooLarge()
{
    throw DecodeError("too large");
}

void Reader::tooDeep()
{
    throw DecodeError("nested too deeply");
}

QString Reader::readShortText()
{
    QString text = decodeText(take(readBigEndian<quint16>()));
    weighText(text);
    return text;
}

void Reader::weighText(const QString& text)
{
    // Static data, such as a single letter, allocates nothing.
    if (text.capacity() > 0)
        weigh(allocation(qsizetype(sizeof(QArrayData)) + (text.capacity() + 1) * qsizetype(sizeof(QChar))));
}

Value Reader::readEnvelopeValue()
{
    m_strings.clear();
    m_classes.clear();
    m_referables.clear();
    m_values.clear();
    m_recalls.clear();
    return readAmf0Value(true);
}

Value Reader::readAmf0Value(bool mayBeArray)
{
    spend(1);
    switch (Amf0Marker(readBigEndian<quint8>())) {
    case Amf0Marker::Number:
        return readBigEndian<double>();
    case Amf0Marker::Boolean:
        return readBigEndian<quint8>() != 0;
    case Amf0Marker::String:
        return readShortText();
    case Amf0Marker::Null:
    case Amf0Marker::Undefined:
        return {};
    case Amf0Marker::SwitchToAmf3:
        return readValue();
    case Amf0Marker::StrictArray: {
        if (!mayBeArray)
            break;
        const auto count = qsizetype(readBigEndian<quint32>());
        expectItems(count);
        List items;
        reserve(items, count);
        while (qsizetype(items.size()) < count)
            items.push_back(readAmf0Value(false));
        return Value::array(std::move(items));
    }
    }
    throw DecodeError("unknown kind of envelope value");
}

const QString& Reader::readInlineString(quint32 size)
{
    append(m_strings, TextEntry{decodeText(take(size)), std::nullopt});
    const QString& text = m_strings.back().text;
    weighText(text);
    return text;
}

std::pair<const QString&, double> Reader::readNumberText()
{
    const quint32 header = readU29();
    const QString& text = readString(header);
    if (header == inlineText)
        return {text, numbers::NaN};
    TextEntry& entry = header & inlineText ? m_strings.back() : m_strings[header >> 1];
    if (!entry.number)
        entry.number = numbers::fromText(entry.text);
    return {entry.text, *entry.number};
}

void Reader::referenceToNothing()
{
    throw DecodeError("reference to nothing");
}

/// The items of a list as values.
class Reader::Values final : public Reader::Items {
public:
    void read(Reader& reader, quint32 count) override { reader.readValues(m_items, count); }

    Value close(Reader::Slot& array, Reader::Slot* collection) override
    {
        Value items = array.close(Value::array(std::move(m_items)));
        return collection ? collection->close(Value::collectionOf(items)) : items;
    }

private:
    List m_items;
};

Value Reader::readValue()
{
    return readValue(readMarker());
}

qint32 Reader::readInteger()
{
    return qint32(readU29() << 3) >> 3;
}

Value Reader::readValue(quint8 marker)
{
    switch (Marker(marker)) {
    case Marker::Undefined:
    case Marker::Null:
        return {};
    case Marker::False:
        return false;
    case Marker::True:
        return true;
    case Marker::Integer:
        return readInteger();
    case Marker::Double:
        return readBigEndian<double>();
    case Marker::String:
        return readString();
    default:
        Values items;
        return readValue(marker, items);
    }
}

Value Reader::readValue(quint8 marker, Items& items)
{
    if (marker <= quint8(Marker::String))
        return readValue(marker);
    if (marker > quint8(Marker::ByteArray))
        throw DecodeError("unknown kind of value");
    return readReferable(marker, readU29(), items);
}

Value Reader::readReference(quint32 header)
{
    Referable& earlier = referenced(m_referables, header >> 1);
    if (earlier.held == Referable::Held::Nothing)
        throw DecodeError("cyclic reference");
    spend(earlier.weight);
    reach(m_depth + earlier.height);
    switch (earlier.held) {
    case Referable::Held::Value:
        return m_values[earlier.item];
    case Referable::Held::Date:
        return Value::date(earlier.date);
    default:
        break;
    }
    // Made once, at the first reference to what was read straight into records, and shared from then on.
    const Value recalled = earlier.held == Referable::Held::Record
                               ? earlier.recall->recallRecord(earlier.item)
                               : earlier.recall->recallList(earlier.form);
    earlier.held = Referable::Held::Value;
    earlier.item = qint32(m_values.size());
    m_values.push_back(recalled);
    return recalled;
}

Value Reader::readReferable(quint8 marker, quint32 header, Items& items)
{
    if (!(header & inlineObject))
        return readReference(header);
    switch (Marker(marker)) {
    case Marker::Date: {
        Slot slot(*this);
        const double epochMilliseconds = readBigEndian<double>();
        slot.closeDate(epochMilliseconds);
        return Value::date(epochMilliseconds);
    }
    case Marker::Array: {
        Slot slot(*this, listWeight);
        return readArray(slot, header >> 1, items);
    }
    case Marker::Object: {
        Slot slot(*this, objectWeight);
        return readObject(slot, readObjectClass(header), items);
    }
    case Marker::ByteArray: {
        Slot slot(*this);
        const QByteArrayView bytes = take(header >> 1);
        weigh(allocation(qsizetype(sizeof(QArrayData)) + bytes.size() + 1));
        return slot.close(Value::bytes(bytes.toByteArray()));
    }
    default: {
        Slot slot(*this);
        QString text = decodeText(take(header >> 1));
        weighText(text);
        return slot.close(Value(std::move(text)));
    }
    }
}

Reader::Referable& Reader::Slot::closed()
{
    Q_ASSERT(!m_closed);
    m_closed = true;
    --m_reader.m_depth;
    Referable& referable = m_reader.m_referables[m_index];
    referable.weight = qint32(m_reader.m_weight - m_weightBefore);
    referable.height = quint8(m_reader.m_deepest - m_reader.m_depth);
    m_reader.reach(m_deepestBefore);
    return referable;
}

Value Reader::Slot::close(Value value)
{
    const auto item = qint32(m_reader.m_values.size());
    m_reader.m_values.push_back(value);
    Referable& referable = closed();
    referable.held = Referable::Held::Value;
    referable.item = item;
    return value;
}

void Reader::Slot::closeDate(double epochMilliseconds)
{
    Referable& referable = closed();
    referable.held = Referable::Held::Date;
    referable.date = epochMilliseconds;
}

void Reader::Slot::close(const Recall& recall, qsizetype record)
{
    Referable& referable = closed();
    referable.held = Referable::Held::Record;
    referable.recall = &recall;
    referable.item = qint32(record);
}

void Reader::Slot::close(const Recall& recall, ListForm form)
{
    Referable& referable = closed();
    referable.held = Referable::Held::List;
    referable.recall = &recall;
    referable.form = form;
}

void Reader::readNamedValues(QStringList& names, List& values, QString name)
{
    for (; !name.isEmpty(); name = readString()) {
        append(names, std::move(name));
        append(values, readValue());
    }
}

void Reader::readValues(List& values, quint32 count)
{
    values.reserve(values.size() + count); // weighed when the values were expected
    for (quint32 read = 0; read < count; ++read)
        values.push_back(readValue());
}

Value Reader::readArray(Slot& slot, quint32 count, Items& items)
{
    QString firstName = readString();
    if (!firstName.isEmpty())
        return readMap(slot, count, std::move(firstName));
    return readItems(slot, count, items);
}

Value Reader::readItems(Slot& slot, quint32 count, Items& items)
{
    expectValues(count);
    items.read(*this, count);
    return items.close(slot, nullptr);
}

/// An array with named entries is how some brokers write a map. Each item of its dense part is named by its
/// index, a text of its own.
Value Reader::readMap(Slot& slot, quint32 count, QString firstName)
{
    Traits named;
    List values;
    readNamedValues(named.names, values, std::move(firstName));
    expectValues(count);
    spend(objectWeight);
    weigh(sharedAllocation(sizeof(Traits)));
    readValues(values, count);
    reserve(named.names, qsizetype(values.size()));
    for (quint32 i = 0; i < count; ++i) {
        named.names.append(QString::number(i));
        weighText(named.names.back());
    }
    return slot.close(Value::object(std::make_shared<const Traits>(std::move(named)), std::move(values)));
}

const Reader::Class& Reader::readClass(quint32 header)
{
    Traits traits{readString(), {}};
    const quint32 count = header & externalizable ? 0 : header >> 4;
    expectItems(count);
    reserve(traits.names, count);
    for (quint32 i = 0; i < count; ++i)
        traits.names.append(readString());
    weigh(sizeof(Class) + sharedAllocation(sizeof(Traits)));
    Class& type = m_classes.emplace_back(Class{std::make_shared<const Traits>(std::move(traits)),
                                               (header & externalizable) != 0, (header & dynamic) != 0});
    const QString& name = type.traits->className;
    const RecordKind* kind = type.isExternalizable || name.isEmpty() ? nullptr : registeredKind(name);
    if (!kind)
        return type;
    type.recordBytes = kind->recordBytes();
    if (type.isDynamic)
        return type;
    // Weighed either way, so that both weigh the class alike.
    weigh(sharedAllocation(sizeof(Plan)) + allocation(count * qsizetype(sizeof(Landing))));
    if (m_records == Records::Typed) {
        if (auto landings = kind->landings(type.traits->names))
            type.plan =
                std::make_shared<const Plan>(Plan{type.traits, kind, std::move(*landings), type.recordBytes});
    }
    return type;
}

Value Reader::readObject(Slot& slot, const Class& type, Items& items)
{
    if (type.plan)
        return type.plan->kind->read(slot, type.plan);
    if (type.isExternalizable)
        return readExternal(slot, type.traits->className, items);

    const auto count = quint32(type.traits->names.size());
    expectValues(count);
    List values;
    readValues(values, count);
    if (type.isDynamic) {
        weigh(sharedAllocation(sizeof(Traits)));
        auto own = std::make_shared<Traits>(*type.traits);
        readNamedValues(own->names, values, readString());
        if (!type.lastDynamic || type.lastDynamic->names != own->names)
            type.lastDynamic = std::move(own);
    }
    slot.weighAtLeast(type.recordBytes);
    return slot.close(Value::object(type.isDynamic ? type.lastDynamic : type.traits, std::move(values)));
}

Value Reader::readObject(Slot& slot, const Class& type)
{
    Values items;
    return readObject(slot, type, items);
}

/// A collection holds a list, whose items go where the collection's would; a proxy holds a map.
Value Reader::readExternal(Slot& slot, const QString& className, Items& items)
{
    if (className == objectProxy)
        return slot.close(readValue());
    if (className != arrayCollection)
        throw DecodeError("unknown externalizable class");
    return readCollection(slot, items);
}

/// A board whose rooms came as anything but a list would show no room, as if the hotel had none: such a reply
/// is refused. Entries of the array that are named are no items of the collection.
Value Reader::readCollection(Slot& slot, Items& items)
{
    const quint8 marker = readMarker();
    const quint32 header = marker == quint8(Marker::Array) ? readU29() : 0;
    if (marker != quint8(Marker::Array) || !(header & inlineObject)) {
        const Value source = marker == quint8(Marker::Array) ? readReference(header) : readValue(marker);
        if (!source.isList())
            throw DecodeError("collection of no list");
        return slot.close(Value::collectionOf(source));
    }
    Slot array(*this, listWeight);
    QStringList names;
    List named;
    readNamedValues(names, named, readString());
    expectValues(header >> 1);
    items.read(*this, header >> 1);
    return items.close(array, &slot);
}

} // namespace amf
