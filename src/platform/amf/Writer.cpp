#include "Writer.h"

#include "Format.h"

namespace amf {

using namespace format;

namespace {

Marker markerOf(const Value& value)
{
    switch (value.kind()) {
    case Value::Kind::Null:
        return Marker::Null;
    case Value::Kind::Flag:
        return value == Value(true) ? Marker::True : Marker::False;
    case Value::Kind::Integer:
        if (value.toNumber() >= smallestInteger && value.toNumber() <= largestInteger)
            return Marker::Integer;
        [[fallthrough]];
    case Value::Kind::Number:
        return Marker::Double;
    case Value::Kind::Text:
        return Marker::String;
    case Value::Kind::Date:
        return Marker::Date;
    case Value::Kind::Bytes:
        return Marker::ByteArray;
    case Value::Kind::Array:
        return Marker::Array;
    default:
        return Marker::Object;
    }
}

} // namespace

void Writer::writeShortText(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    writeBigEndian(quint16(utf8.size()));
    writeRaw(utf8);
}

void Writer::writeValue(const Value& value)
{
    const Marker marker = markerOf(value);
    writeBigEndian(quint8(marker));
    switch (marker) {
    case Marker::Integer:
        return writeU29(quint32(int(value.toNumber())) & 0x1FFFFFFF);
    case Marker::Double:
        return writeBigEndian(value.toNumber());
    case Marker::String:
        return writeString(value.toString());
    case Marker::Date:
        writeU29(inlineObject);
        return writeBigEndian(double(value.toDateTime().toMSecsSinceEpoch()));
    case Marker::ByteArray:
        writeU29(quint32(value.toBytes()->size()) << 1 | inlineObject);
        return writeRaw(*value.toBytes());
    case Marker::Array:
        return writeArray(value.items());
    case Marker::Object:
        return writeObject(value);
    default:
        return;
    }
}

void Writer::writeU29(quint32 number)
{
    if (number >= 1 << 21) {
        for (const int shift : {22, 15, 8})
            writeBigEndian(quint8(number >> shift | 0x80));
        return writeBigEndian(quint8(number));
    }
    for (const int shift : {14, 7}) {
        if (number >> shift)
            writeBigEndian(quint8(number >> shift | 0x80));
    }
    writeBigEndian(quint8(number & 0x7F));
}

void Writer::writeString(const QString& text)
{
    constexpr qsizetype longText = 64;
    const Place place{text.constData(), text.size()};
    const bool isLong = text.size() >= longText;
    if (const auto earlier = isLong ? m_longTexts.constFind(place) : m_longTexts.cend();
        earlier != m_longTexts.cend())
        return writeU29(*earlier << 1);
    if (const auto earlier = m_strings.constFind(text); earlier != m_strings.cend()) {
        if (isLong)
            m_longTexts.insert(place, *earlier);
        return writeU29(*earlier << 1);
    }
    if (!text.isEmpty())
        m_strings.insert(text, quint32(m_strings.size()));
    if (isLong)
        m_longTexts.insert(place, quint32(m_strings.size() - 1));
    const QByteArray utf8 = text.toUtf8();
    writeU29(quint32(utf8.size()) << 1 | 1);
    writeRaw(utf8);
}

void Writer::writeArray(const List& items)
{
    writeU29(quint32(items.size()) << 1 | inlineObject);
    writeString({});
    for (const Value& item : items)
        writeValue(item);
}

void Writer::writeClass(const Traits* shared, const Traits& traits, quint32 flags)
{
    const ClassKey key{shared, flags};
    if (const auto earlier = m_classes.constFind(key); earlier != m_classes.cend())
        return writeU29(*earlier << 2 | inlineObject);

    m_classes.insert(key, quint32(m_classes.size()));
    writeU29(quint32(traits.names.size()) << 4 | flags | inlineTraits | inlineObject);
    writeString(traits.className);
    for (const QString& name : traits.names)
        writeString(name);
}

void Writer::writeObject(const Value& object)
{
    if (object.isList()) {
        writeClass(nullptr, {arrayCollection.toString(), {}}, externalizable);
        writeBigEndian(quint8(Marker::Array));
        return writeArray(object.items());
    }

    const Traits& traits = object.traits();
    const bool isMap = traits.className.isEmpty();
    writeClass(isMap ? nullptr : &traits, isMap ? Traits() : traits, isMap ? dynamic : 0);
    for (qsizetype i = 0; i < traits.names.size(); ++i) {
        if (isMap && traits.names[i].isEmpty())
            continue; // the empty name would end the map
        if (isMap)
            writeString(traits.names[i]);
        writeValue(object.memberValues()[i]);
    }
    if (isMap)
        writeString({});
}

} // namespace amf
