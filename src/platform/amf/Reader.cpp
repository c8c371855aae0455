/*
 * Decodes AMF values from a range of bytes, either into Value trees or, for classes with a
 * registered kind, straight into records. A marker picks the reading method, and texts, objects
 * and classes go into tables that later headers point into by index. A Slot stands for one
 * referable while its content is read and must be closed exactly once, inner ones before outer
 * ones, which records its weight, its height and how to give it back on a reference. Memory is
 * charged along the way, and unsound input ends in a DecodeError. The tables last for one envelope
 * value, while the registry of kinds is shared by the process behind a mutex.
 */
#include "Reader.h"

#include "Format.h"

#include <QHash>
#include <QStringDecoder>

#include <array>
#include <mutex>

namespace amf {

using namespace format;

namespace {

/// Nearly every field of a room is one letter. Made of static data, such a text is copied and dropped without
/// counting references, which is much of what a large board costs.
QString singleLetter(char letter)
{
    // Two characters for each letter: the letter itself and the zero that ends it.
    static constexpr auto letters = [] {
        std::array<std::array<QChar, 2>, 0x80> all{};
        for (std::size_t code = 0; code < all.size(); ++code)
            all[code][0] = char16_t(code);
        return all;
    }();
    // The text points into the table without copying, which holds because the table lives as long
    // as the program.
    return QString::fromRawData(letters[std::size_t(quint8(letter))].data(), 1);
}

struct Registry {
    std::mutex mutex;
    QHash<QString, const RecordKind*> kinds;
    qsizetype longestName = 0;
};

Registry& registry()
{
    // Made at the first call, so a registration during static initialization finds it ready.
    static Registry records;
    return records;
}

const RecordKind* registeredKind(const QString& className)
{
    Registry& records = registry();
    const std::lock_guard lock(records.mutex);
    // A name longer than all of them is none of them, however often a reply names its class.
    return className.size() > records.longestName ? nullptr : records.kinds.value(className);
}

/// Whether two lists of names are the same texts, which costs nothing for their length.
bool sameTexts(const QStringList& one, const QStringList& other)
{
    return one.size() == other.size()
           && std::equal(one.begin(), one.end(), other.begin(), [](const QString& a, const QString& b) {
                  // Compares addresses, not characters. Equal texts in different blocks count as
                  // different, which only costs a chance to share.
                  return a.constData() == b.constData() && a.size() == b.size();
              });
}

} // namespace

Filling& Filling::direct()
{
    struct Direct final : Filling {};
    static Direct direct;
    return direct;
}

void registerRecord(const QString& previousName, const QString& className, const RecordKind& kind)
{
    Registry& records = registry();
    const std::lock_guard lock(records.mutex);
    // The old name goes only if it still leads to this kind, as another kind may have taken it
    // since.
    if (records.kinds.value(previousName) == &kind)
        records.kinds.remove(previousName);
    // An empty class name only takes the old registration away.
    if (!className.isEmpty())
        records.kinds.insert(className, &kind);
    // Counted afresh, since the name just removed may have been the longest.
    records.longestName = 0;
    for (auto name = records.kinds.keyBegin(); name != records.kinds.keyEnd(); ++name)
        records.longestName = std::max(records.longestName, name->size());
}

std::vector<std::pair<QString, const RecordKind*>> registeredRecords()
{
    Registry& records = registry();
    const std::lock_guard lock(records.mutex);
    // A copy made under the lock, so the caller can walk it without holding the mutex.
    std::vector<std::pair<QString, const RecordKind*>> all;
    for (auto kind = records.kinds.cbegin(); kind != records.kinds.cend(); ++kind)
        all.emplace_back(kind.key(), kind.value());
    return all;
}

QString decodeText(QByteArrayView bytes)
{
    if (bytes.size() == 1 && quint8(bytes[0]) < 0x80)
        return singleLetter(bytes[0]);
    // 0xED leads the three-byte form of a lone surrogate, which a strict UTF-8 decoder rejects.
    // Without that byte the ordinary decoder will do.
    if (!bytes.contains('\xED'))
        return QString::fromUtf8(bytes);

    // Into one block as long as the bytes, as a text without surrogates takes: each run between them is
    // decoded in place.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    // No UTF-8 sequence gives more UTF-16 units than it has bytes, so the block can't overflow;
    // the unused rest is cut off at the end.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* const first = text.data();
    QChar* next = first;
    qsizetype start = 0;
    for (qsizetype i = 0; i + 2 < bytes.size(); ++i) {
        // 0xED also leads the ordinary characters U+D000 to U+D7FF, whose second byte is below
        // 0xA0. Those stay in the run for the decoder.
        if (quint8(bytes[i]) != 0xED || (bytes[i + 1] & 0xE0) != 0xA0 || (bytes[i + 2] & 0xC0) != 0x80)
            continue;
        // The run before the surrogate comes first, then the surrogate as one unit. ED A0 BD gives
        // 0xD000 | 0x20 << 6 | 0x3D = 0xD83D, and ED B8 80 after it gives 0xDE00, so the two form
        // the pair for U+1F600.
        next = utf8.appendToBuffer(next, bytes.sliced(start, i - start));
        *next++ = QChar(0xD000 | (bytes[i + 1] & 0x3F) << 6 | (bytes[i + 2] & 0x3F));
        start = i + 3;
    }
    next = utf8.appendToBuffer(next, bytes.sliced(start));
    text.truncate(next - first);
    return text;
}

Reader::Reader(QByteArrayView bytes, Records records)
    : m_next(bytes.begin())
    , m_end(bytes.end())
    , m_records(records)
    , m_workLeft(2 * bytes.size())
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

QString Reader::readText(qsizetype size)
{
    const QByteArrayView bytes = take(size);
    // A text takes as many characters as it has bytes, unless it is a single letter of static data.
    charge(size == 1 && quint8(bytes[0]) < 0x80 ? 0 : roomAllocation<QString>(size + 1));
    return decodeText(bytes);
}

QString Reader::readShortText()
{
    return readText(readBigEndian<quint16>());
}

Value Reader::readEnvelopeValue()
{
    // References never cross from one envelope value to the next, so indexes start at zero again.
    // What has been charged so far is not reset here.
    m_strings.clear();
    m_longTexts.clear();
    m_classes.clear();
    m_referables.clear();
    m_values.clear();
    m_recalls.clear();
    return readAmf0Value(true);
}

Value Reader::readAmf0Value(bool mayBeArray)
{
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
        // Only the outermost value may be a strict array. One inside another falls through to the
        // throw below, so this recursion goes one level deep at most.
        if (!mayBeArray)
            break;
        const auto count = qsizetype(readBigEndian<quint32>());
        // Stands before the reserve because the count is whatever the bytes say, up to 4294967295.
        expectItems(count);
        List items;
        reserve(items, count);
        while (qsizetype(items.size()) < count)
            items.push_back(readAmf0Value(false));
        return listValue(std::move(items));
    }
    }
    throw DecodeError("unknown kind of envelope value");
}

const QString& Reader::readInlineString(quint32 size)
{
    appendToTable(m_strings, TextEntry{readText(size)});
    const QString& text = m_strings.back().text;
    if (text.size() >= longText) {
        // The emplace below may rehash, and only a changed bucket count means a new bucket array
        // to charge for.
        const std::size_t buckets = m_longTexts.bucket_count();
        chargeTable(allocation(sizeof(void*) + sizeof(decltype(m_longTexts)::value_type))); // its node
        m_longTexts.emplace(text.constData(), quint32(m_strings.size() - 1));
        if (m_longTexts.bucket_count() != buckets)
            chargeTable(allocation(qsizetype(m_longTexts.bucket_count() * sizeof(void*))));
    }
    return text;
}

// Finds the table entry of a long text by the address of its characters. Copies of a QString share
// their block, and the entry keeps that block alive, so the address can't pass to another text
// meanwhile.
Reader::TextEntry* Reader::entryOf(const QString& text)
{
    if (text.size() < longText)
        return nullptr;
    const auto found = m_longTexts.find(text.constData());
    if (found == m_longTexts.end())
        return nullptr;
    TextEntry& entry = m_strings[found->second];
    // A shorter text may begin at the same address, so the size has to match too.
    return entry.text.size() == text.size() ? &entry : nullptr;
}

double Reader::numberOf(TextEntry& entry)
{
    // Each entry is parsed as a number once, and the result is kept even when it is NaN. A
    // thousand references to one long text cost a single parse.
    if (!(entry.read & TextEntry::AsNumber)) {
        spendWork(entry.text.size());
        entry.number = numbers::fromText(entry.text);
        entry.read |= TextEntry::AsNumber;
    }
    return entry.number;
}

QDateTime Reader::dateOf(TextEntry& entry)
{
    if (!(entry.read & TextEntry::AsDate)) {
        spendWork(entry.text.size());
        const QDateTime date = Value::dateTimeOfText(entry.text);
        // An invalid date is remembered as well: AsDate without AsValidDate means that the text
        // was tried and is none, and the 0 is never used.
        entry.date = date.isValid() ? date.toMSecsSinceEpoch() : 0;
        entry.read |= TextEntry::AsDate | (date.isValid() ? TextEntry::AsValidDate : 0);
    }
    return entry.read & TextEntry::AsValidDate ? QDateTime::fromMSecsSinceEpoch(entry.date, Qt::UTC)
                                               : QDateTime();
}

double Reader::number(const QString& text)
{
    // Long texts from the table get the remembered result; short or unknown ones are parsed on the
    // spot.
    TextEntry* entry = entryOf(text);
    return entry ? numberOf(*entry) : numbers::fromText(text);
}

QDateTime Reader::date(const QString& text)
{
    TextEntry* entry = entryOf(text);
    return entry ? dateOf(*entry) : Value::dateTimeOfText(text);
}

Reader::TextEntry* Reader::readEntry()
{
    const quint32 header = readU29();
    // Has to run before the table is looked at, since it adds an inline text there, where back()
    // then finds it.
    readString(header);
    // An inline text of length zero has no entry in the table.
    if (header == inlineText)
        return nullptr;
    // Header 5 is an inline text of two bytes, now the last entry; header 4 refers to entry 2.
    return header & inlineText ? &m_strings.back() : &m_strings[header >> 1];
}

std::pair<QString, double> Reader::readNumberText()
{
    TextEntry* entry = readEntry();
    return entry ? std::pair(entry->text, numberOf(*entry)) : std::pair(m_emptyText, numbers::NaN);
}

std::pair<QString, QDateTime> Reader::readDateText()
{
    TextEntry* entry = readEntry();
    return entry ? std::pair(entry->text, dateOf(*entry)) : std::pair(m_emptyText, QDateTime());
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
        // The array was opened inside the collection, so it is closed first; the collection then
        // wraps the finished list.
        Value items = array.close(array.reader().listValue(std::move(m_items)));
        return collection ? collection->close(Value::collectionOf(items)) : items;
    }

private:
    List m_items;
};

Value Reader::listValue(List items)
{
    charge(sharedAllocation(sizeof(List)));
    return Value::array(std::move(items));
}

Value Reader::objectValue(std::shared_ptr<const Traits> traits, List values)
{
    charge(sharedAllocation(Value::objectBytes));
    return Value::object(std::move(traits), std::move(values));
}

Value Reader::readValue()
{
    return readValue(readMarker());
}

qint32 Reader::readInteger()
{
    // Moves the sign from bit 28 to bit 31 and back: 0x1FFFFFFF becomes 0xFFFFFFF8 and then -1,
    // while 5 stays 5.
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
    // Kinds that can hold others or be referred to need a place for items, so they go to the other
    // overload. That one sends markers up to String back here, so the two never call each other in
    // a circle.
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
    // Still open: the reference stands inside the very value it points at.
    if (earlier.held == Referable::Held::Nothing)
        throw DecodeError("cyclic reference");
    // A reference takes a few bytes but may stand for a large value, so it is paid for by the
    // weight of what it points at.
    spend(earlier.weight);
    // The depth counts as if the value had been written out here, so nesting built from references
    // meets the same limit.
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
                               ? earlier.recall->recallRecord(*this, earlier.item)
                               : earlier.recall->recallList(*this, earlier.form);
    appendToTable(m_values, recalled);
    // Changed only after the recall, which still needs the former item or form. The next reference
    // takes the value from the table.
    earlier.held = Referable::Held::Value;
    earlier.item = qint32(m_values.size() - 1);
    return recalled;
}

Value Reader::readReferable(quint8 marker, quint32 header, Items& items)
{
    if (!(header & inlineObject))
        return readReference(header);
    // Opened before any content is read, because an outer value takes its index ahead of those
    // inside it.
    Slot slot(*this);
    switch (Marker(marker)) {
    case Marker::Date: {
        const double epochMilliseconds = readBigEndian<double>();
        // Keeps just the number; a reference builds the date from it again.
        slot.closeDate(epochMilliseconds);
        return Value::date(epochMilliseconds);
    }
    case Marker::Array:
        return readArray(slot, header >> 1, items);
    case Marker::Object:
        return readObject(slot, readObjectClass(header), items);
    case Marker::ByteArray: {
        const QByteArrayView bytes = take(header >> 1);
        // One byte more for the zero that ends the array; an empty one takes no room.
        charge(bytes.isEmpty() ? 0 : roomAllocation<QByteArray>(bytes.size() + 1));
        return slot.close(Value::bytes(bytes.toByteArray()));
    }
    default:
        // The XML kinds arrive here. Their text is numbered among the referables, not in the table
        // of strings.
        return slot.close(Value(readText(header >> 1)));
    }
}

Reader::Referable& Reader::Slot::closed()
{
    Q_ASSERT(!m_closed);
    m_closed = true;
    --m_reader.m_depth;
    Referable& referable = m_reader.m_referables[m_index];
    // What was charged since the slot opened, less what went into the tables, which belong to the
    // reader and not to this value. With 500 bytes charged and 120 of them for tables, the weight
    // is 380.
    referable.weight =
        qint32(m_reader.m_weightBytes - m_weightBefore - (m_reader.m_tableBytes - m_tablesBefore));
    // The depth is already lowered here, so a value with nothing nested in it has height 1, and
    // one with a single list inside has 2.
    referable.height = quint8(m_reader.m_deepest - m_reader.m_depth);
    // Counts the depth reached before this slot again, so the enclosing value's height takes in
    // its earlier items as well.
    m_reader.reach(m_deepestBefore);
    return referable;
}

Value Reader::Slot::close(Value value)
{
    Referable& referable = closed();
    m_reader.appendToTable(m_reader.m_values, value);
    referable.held = Referable::Held::Value;
    referable.item = qint32(m_reader.m_values.size() - 1);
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
    // Only the address is kept, so the recall must live for as long as a reference to this record
    // may still be read.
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
    // Names and values grow in step, and the empty name that ends the list is consumed. The first
    // name comes from the caller, who may have had to read it to tell a map from a list.
    for (; !name.isEmpty(); name = readString()) {
        append(names, std::move(name));
        append(values, readValue());
    }
}

void Reader::readValues(List& values, quint32 count)
{
    expectItems(count);
    // The list may already hold the named values of a map, so the room is counted on top of them.
    reserve(values, qsizetype(values.size()) + count);
    for (quint32 read = 0; read < count; ++read)
        values.push_back(readValue());
}

Value Reader::readArray(Slot& slot, quint32 count, Items& items)
{
    // The named entries stand before the dense ones, so an empty first name means that there are
    // none and the array is a plain list.
    QString firstName = readString();
    if (!firstName.isEmpty())
        return readMap(slot, count, std::move(firstName));
    return readItems(slot, count, items);
}

Value Reader::readItems(Slot& slot, quint32 count, Items& items)
{
    expectItems(count);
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
    readValues(values, count);
    // The values hold the named entries first and the dense ones after, and the names must follow
    // that order. A map with a = 1 and the dense items 7 and 8 has the names a, 0, 1 and the
    // values 1, 7, 8.
    reserve(named.names, qsizetype(values.size()));
    for (quint32 i = 0; i < count; ++i) {
        QString index = QString::number(i);
        charge(textAllocation(index));
        named.names.append(std::move(index));
    }
    charge(sharedAllocation(sizeof(Traits)));
    return slot.close(objectValue(std::make_shared<const Traits>(std::move(named)), std::move(values)));
}

const Reader::Class& Reader::readClass(quint32 header)
{
    // Noted before the first name is read, as all weight added from here on is booked to the
    // tables at the end. The total is set rather than added to, so names that went into the table
    // of strings don't count twice.
    const qint64 weightBefore = m_weightBytes;
    const qint64 tablesBefore = m_tableBytes;
    Traits traits{readString(), {}};
    // The count of names lies above four flag bits: header 0x23 is an inline object with an inline
    // class of two names, neither externalizable nor dynamic. An externalizable class lists no
    // names.
    const quint32 count = header & externalizable ? 0 : header >> 4;
    expectItems(count);
    reserve(traits.names, count);
    for (quint32 i = 0; i < count; ++i)
        traits.names.append(readString());
    charge(sharedAllocation(sizeof(Traits)) + allocation(sizeof(Class)));
    // Held by pointer, so the reference returned below stays good when the table of classes grows.
    auto type = std::make_unique<Class>(Class{std::make_shared<const Traits>(std::move(traits)),
                                              (header & externalizable) != 0, (header & dynamic) != 0});
    const QString& name = type->traits->className;
    // Only a class with a name and a fixed list of fields can go into records, and only when the
    // reader was asked for typed ones.
    const RecordKind* kind =
        type->isExternalizable || type->isDynamic || m_records == Records::Generic || name.isEmpty()
            ? nullptr
            : registeredKind(name);
    if (kind)
        charge(sharedAllocation(sizeof(Plan)) + allocation(count * qsizetype(sizeof(Landing))));
    // A kind may give no landings for these names; the class then has no plan, and its objects are
    // read as plain values.
    if (auto landings = kind ? kind->landings(type->traits->names) : std::nullopt)
        type->plan = std::make_shared<const Plan>(Plan{type->traits, kind, std::move(*landings)});
    append(m_classes, std::move(type));
    // The table of classes, its names included, belongs to no value.
    m_tableBytes = tablesBefore + (m_weightBytes - weightBefore);
    return *m_classes.back();
}

Value Reader::readObject(Slot& slot, const Class& type, Items& items)
{
    // The kind gets the open slot along with the plan.
    if (type.plan)
        return type.plan->kind->read(slot, type.plan);
    if (type.isExternalizable)
        return readExternal(slot, type.traits->className, items);

    List values;
    readValues(values, quint32(type.traits->names.size()));
    // The values of the fixed names are read first, then the dynamic ones are appended, in the
    // same order as their names.
    std::shared_ptr<const Traits> traits = type.isDynamic ? dynamicNames(type, values) : type.traits;
    return slot.close(objectValue(std::move(traits), std::move(values)));
}

Value Reader::readObject(Slot& slot, const Class& type)
{
    Values items;
    return readObject(slot, type, items);
}

std::shared_ptr<const Traits> Reader::dynamicNames(const Class& type, List& values)
{
    charge(sharedAllocation(sizeof(Traits)));
    auto own = std::make_shared<Traits>(*type.traits);
    readNamedValues(own->names, values, readString());
    // Objects of one class with the same dynamic names in a row share one Traits. The names match
    // by address when they came as references to the same strings.
    if (!type.lastDynamic || !sameTexts(type.lastDynamic->names, own->names))
        type.lastDynamic = std::move(own);
    else // the names of the last one, which this one shares
        refund(sharedAllocation(sizeof(Traits)) + roomOf(own->names));
    return type.lastDynamic;
}

/// A collection holds a list, whose items go where the collection's would; a proxy holds a map.
Value Reader::readExternal(Slot& slot, const QString& className, Items& items)
{
    if (className == objectProxy)
        return slot.close(readValue());
    // The bytes of an external class carry no length, so one of unknown layout can't be skipped.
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
    // A reference, or anything but an array, has no items to hand to the caller, so it is read as
    // a whole value and must turn out to be a list.
    if (marker != quint8(Marker::Array) || !(header & inlineObject)) {
        const Value source = marker == quint8(Marker::Array) ? readReference(header) : readValue(marker);
        if (!source.isList())
            throw DecodeError("collection of no list");
        return slot.close(Value::collectionOf(source));
    }
    // Takes its own index after the collection's, so later references can name either one.
    Slot array(*this);
    QStringList names;
    List named;
    // Read only to get past them. Objects among them still take their indexes, which later
    // references count on.
    readNamedValues(names, named, readString());
    expectItems(header >> 1);
    items.read(*this, header >> 1);
    // Closes both slots, the array's first.
    return items.close(array, &slot);
}

} // namespace amf
