#include "Reader.h"

#include "Format.h"

#include <array>

namespace amf {

using namespace format;

namespace {

constexpr int maxDepth = 64;

// Two bytes of back reference can stand for a whole tree, so size on the wire says little about what a reply
// costs once it has become records and lines on a screen. Each value is weighed as if it were written out in
// full. The limit holds about 30,000 rooms.
constexpr qint64 maxWeight = 2'000'000;
constexpr qint64 objectWeight = 32;
constexpr qint64 charactersPerWeight = 16;

template <typename T>
const T& referenced(const std::vector<T>& table, quint32 index)
{
    if (index >= table.size())
        throw DecodeError("reference to nothing");
    return table[index];
}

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

/// Hotel servers write a character beyond U+FFFF as two three-byte surrogates, which is not valid UTF-8.
QString decodeText(QByteArrayView bytes)
{
    if (bytes.size() == 1 && quint8(bytes[0]) < 0x80)
        return singleLetter(bytes[0]);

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

} // namespace

Reader::Reader(QByteArrayView bytes)
    : m_next(bytes.begin())
    , m_end(bytes.end())
{}

QByteArrayView Reader::take(qsizetype count)
{
    if (count > m_end - m_next)
        throw DecodeError("cut short");
    return {std::exchange(m_next, m_next + count), count};
}

void Reader::spend(qint64 weight)
{
    m_weight += weight;
    if (m_weight > maxWeight)
        throw DecodeError("too large");
}

void Reader::reach(int depth)
{
    m_deepest = std::max(m_deepest, depth);
    if (depth > maxDepth)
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

quint32 Reader::readU29()
{
    quint32 value = 0;
    for (int i = 0; i < 3; ++i) {
        const auto byte = readBigEndian<quint8>();
        value = value << 7 | (byte & 0x7F);
        if (byte < 0x80)
            return value;
    }
    return value << 8 | readBigEndian<quint8>();
}

QString Reader::readString()
{
    const quint32 header = readU29();
    if (header == 1)
        return QStringLiteral("");
    const QString& text = header & 1 ? m_strings.emplace_back(decodeText(take(header >> 1)))
                                     : referenced(m_strings, header >> 1);
    spend(text.size() / charactersPerWeight);
    return text;
}

Value Reader::readValue()
{
    const auto marker = readBigEndian<quint8>();
    switch (Marker(marker)) {
    case Marker::Undefined:
    case Marker::Null:
        return {};
    case Marker::False:
        return false;
    case Marker::True:
        return true;
    case Marker::Integer:
        return qint32(readU29() << 3) >> 3;
    case Marker::Double:
        return readBigEndian<double>();
    case Marker::String:
        return readString();
    default:
        return readReferable(marker);
    }
}

Value Reader::readReferable(quint8 marker)
{
    if (marker > quint8(Marker::ByteArray))
        throw DecodeError("unknown kind of value");

    const quint32 header = readU29();
    if (!(header & inlineObject)) {
        const Referable& earlier = referenced(m_referables, header >> 1);
        if (!earlier.value)
            throw DecodeError("cyclic reference");
        spend(earlier.weight);
        reach(m_depth + earlier.height);
        return *earlier.value;
    }

    const std::size_t slot = m_referables.size();
    m_referables.emplace_back();
    const qint64 weightBefore = m_weight;
    const int deepestBefore = std::exchange(m_deepest, 0);
    reach(++m_depth);
    Value value = readContent(marker, header);
    --m_depth;
    m_referables[slot] = {value, m_weight - weightBefore, m_deepest - m_depth};
    reach(deepestBefore);
    return value;
}

Value Reader::readContent(quint8 marker, quint32 header)
{
    switch (Marker(marker)) {
    case Marker::Date:
        return Value::date(readBigEndian<double>());
    case Marker::Array:
        return readArray(header >> 1);
    case Marker::Object:
        return readObject(header);
    default:
        const QByteArrayView bytes = take(header >> 1);
        spend(bytes.size() / charactersPerWeight);
        return Marker(marker) == Marker::ByteArray ? Value::bytes(bytes.toByteArray())
                                                   : Value(decodeText(bytes));
    }
}

List Reader::readValues(quint32 count)
{
    if (count > m_end - m_next)
        throw DecodeError("cut short");
    spend(count);
    List values;
    values.reserve(count);
    while (values.size() < count)
        values.push_back(readValue());
    return values;
}

void Reader::readNamedValues(QStringList& names, List& values)
{
    for (QString name = readString(); !name.isEmpty(); name = readString()) {
        spend(2);
        names.append(std::move(name));
        values.push_back(readValue());
    }
}

Value Reader::readArray(quint32 count)
{
    Traits named;
    List values;
    readNamedValues(named.names, values);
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

Reader::Class Reader::readClass(quint32 header)
{
    if (!(header & inlineTraits))
        return referenced(m_classes, header >> 2);

    Traits traits{readString(), {}};
    const quint32 count = header & externalizable ? 0 : header >> 4;
    spend(count);
    for (quint32 i = 0; i < count; ++i)
        traits.names.append(readString());
    return m_classes.emplace_back(Class{std::make_shared<const Traits>(std::move(traits)),
                                        (header & externalizable) != 0, (header & dynamic) != 0});
}

Value Reader::readObject(quint32 header)
{
    spend(objectWeight);
    Class type = readClass(header);
    if (type.isExternalizable)
        return readExternal(type.traits->className);

    List values = readValues(type.traits->names.size());
    if (type.isDynamic) {
        auto own = std::make_shared<Traits>(*type.traits);
        readNamedValues(own->names, values);
        type.traits = std::move(own);
    }
    return Value::object(std::move(type.traits), std::move(values));
}

Value Reader::readExternal(const QString& className)
{
    if (className != arrayCollection && className != objectProxy)
        throw DecodeError("unknown externalizable class");
    Value content = readValue();
    return className == objectProxy ? content : Value::collection(content.items());
}

} // namespace amf
