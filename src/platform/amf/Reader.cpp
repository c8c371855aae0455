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
    return decodeText(take(readBigEndian<quint16>()));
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
    case Amf0Marker::StrictArray:
        if (!mayBeArray)
            break;
        List items;
        for (auto count = readBigEndian<quint32>(); count > 0; --count)
            items.push_back(readAmf0Value(false));
        return Value::array(std::move(items));
    }
    throw DecodeError("unknown kind of envelope value");
}

const QString& Reader::readInlineString(quint32 size)
{
    const QString& text = m_strings.emplace_back(decodeText(take(size)));
    spend(text.size() / charactersPerWeight);
    return text;
}

void Reader::referenceToNothing()
{
    throw DecodeError("reference to nothing");
}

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
        if (marker > quint8(Marker::ByteArray))
            throw DecodeError("unknown kind of value");
        return readReferable(marker, readU29());
    }
}

Value Reader::readReferable(quint8 marker, quint32 header)
{
    if (!(header & inlineObject)) {
        const Referable& earlier = referenced(m_referables, header >> 1);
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
            return earlier.recall->recall(earlier.item);
        }
    }

    const Slot slot = openSlot();
    Value value = readContent(marker, header);
    closeSlot(slot, value);
    return value;
}

void Reader::closeSlot(const Slot& slot, Value value)
{
    Referable& referable = closed(slot);
    referable.held = Referable::Held::Value;
    referable.item = qint32(m_values.size());
    m_values.push_back(std::move(value));
}

void Reader::closeDate(const Slot& slot, double epochMilliseconds)
{
    Referable& referable = closed(slot);
    referable.held = Referable::Held::Date;
    referable.date = epochMilliseconds;
}

void Reader::closeSlot(const Slot& slot, const Recall& recall, qsizetype item)
{
    Referable& referable = closed(slot);
    referable.held = Referable::Held::Recall;
    referable.recall = &recall;
    referable.item = qint32(item);
}

const Recall& Reader::keep(std::unique_ptr<const Recall> recall)
{
    return *m_recalls.emplace_back(std::move(recall));
}

Value Reader::readContent(quint8 marker, quint32 header)
{
    switch (Marker(marker)) {
    case Marker::Date:
        return Value::date(readBigEndian<double>());
    case Marker::Array:
        return readArray(header >> 1, readString());
    case Marker::Object:
        return readObject(readObjectClass(header));
    default:
        const QByteArrayView bytes = take(header >> 1);
        spend(bytes.size() / charactersPerWeight);
        return Marker(marker) == Marker::ByteArray ? Value::bytes(bytes.toByteArray())
                                                   : Value(decodeText(bytes));
    }
}

List Reader::readValues(quint32 count)
{
    expectValues(count);
    List values;
    values.reserve(count);
    while (values.size() < count)
        values.push_back(readValue());
    return values;
}

void Reader::readNamedValues(QStringList& names, List& values, QString name)
{
    for (; !name.isEmpty(); name = readString()) {
        spend(2);
        names.append(std::move(name));
        values.push_back(readValue());
    }
}

Value Reader::readArray(quint32 count, QString firstName)
{
    Traits named;
    List values;
    readNamedValues(named.names, values, std::move(firstName));
    List items = readValues(count);
    if (values.empty())
        return Value::array(std::move(items));

    // An array with named entries is how some brokers write a map.
    spend(objectWeight + count);
    for (std::size_t i = 0; i < items.size(); ++i) {
        named.names.append(QString::number(i));
        values.push_back(std::move(items[i]));
    }
    return Value::object(std::make_shared<const Traits>(std::move(named)), std::move(values));
}

const Reader::Class& Reader::readClass(quint32 header)
{
    Traits traits{readString(), {}};
    const quint32 count = header & externalizable ? 0 : header >> 4;
    spend(count);
    for (quint32 i = 0; i < count; ++i)
        traits.names.append(readString());
    Class& type = m_classes.emplace_back(Class{std::make_shared<const Traits>(std::move(traits)),
                                               (header & externalizable) != 0, (header & dynamic) != 0});
    const QString& name = type.traits->className;
    if (m_records == Records::Typed && !type.isExternalizable && !type.isDynamic && !name.isEmpty()) {
        if (const RecordKind* kind = registeredKind(name))
            type.plan =
                std::make_shared<const Plan>(Plan{type.traits, kind, kind->fieldsOf(type.traits->names)});
    }
    return type;
}

Value Reader::readObject(const Class& type)
{
    if (type.plan)
        return type.plan->kind->read(*this, type.plan);
    if (type.isExternalizable)
        return readExternal(type.traits->className);

    List values = readValues(type.traits->names.size());
    if (!type.isDynamic)
        return Value::object(type.traits, std::move(values));
    auto own = std::make_shared<Traits>(*type.traits);
    readNamedValues(own->names, values, readString());
    if (!type.lastDynamic || type.lastDynamic->names != own->names)
        type.lastDynamic = std::move(own);
    return Value::object(type.lastDynamic, std::move(values));
}

Value Reader::readExternal(const QString& className)
{
    if (className != arrayCollection && className != objectProxy)
        throw DecodeError("unknown externalizable class");
    Value content = readValue();
    return className == objectProxy ? content : Value::collection(content.items());
}

} // namespace amf
