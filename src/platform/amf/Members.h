#pragma once

#include "Format.h"
#include "Numbers.h"
#include "Reader.h"

#include <QList>

#include <algorithm>
#include <cmath>

// How one member of the wire becomes the field of a record, whether it comes as a value or straight from the
// bytes. A member of another kind than its field is converted, or leaves the field at its default.

namespace amf {

template <typename R>
concept Record = std::is_same_v<typename R::Self, R>;

template <Record R>
std::optional<R> toRecord(const Value& value);
template <Record R>
QList<R> toRecords(const Value& list);
template <Record R>
Value toValue(const R& record);

inline void assign(Text& field, const Value& value)
{
    if (const QString* text = value.text())
        field = *text;
    else if (value.isNull())
        field = {};
    else if (Text converted = value.toText(); !converted.isNone())
        field = std::move(converted);
}

inline void assign(double& field, const Value& value)
{
    if (const double number = value.toNumber(); !std::isnan(number) || value.kind() == Value::Kind::Number)
        field = number;
}

inline void assign(int& field, const Value& value)
{
    field = numbers::toInt(value.toNumber());
}

inline void assign(QDateTime& field, const Value& value)
{
    field = value.toDateTime();
}

inline void assign(std::optional<QByteArray>& field, const Value& value)
{
    field = value.toBytes();
}

inline void assign(Rows& field, const Value& value)
{
    field = value.items();
}

template <Record R>
void assign(std::optional<R>& field, const Value& value)
{
    field = toRecord<R>(value);
}

template <Record R>
void assign(std::optional<QList<R>>& field, const Value& value)
{
    if (value.isList())
        field = toRecords<R>(value);
}

inline Value toValue(Value value)
{
    return value;
}

inline Value toValue(const Rows& rows)
{
    return Value::collection(rows);
}

inline Value toValue(const std::optional<QByteArray>& bytes)
{
    return bytes ? Value::bytes(*bytes) : Value();
}

template <Record R>
Value toValue(const QList<R>& records)
{
    List items;
    items.reserve(records.size());
    for (const R& record : records)
        items.push_back(toValue(record));
    return Value::collection(std::move(items));
}

template <typename T>
Value toValue(const std::optional<T>& content)
{
    return content ? toValue(*content) : Value();
}

struct Kept;
/// By member, in their order.
using KeptMembers = std::vector<std::pair<int, Kept>>;
/// By record of a list, in their order, for only those records that keep a member.
using KeptRecords = std::vector<std::pair<qsizetype, KeptMembers>>;

/// What a record read from the bytes keeps of a member that its field would not give back as it came: the
/// member itself, or for a list of records the class of its items and what each of them keeps. Nothing,
/// nearly always.
struct Kept {
    std::optional<Value> value;
    std::shared_ptr<const Plan> items;
    std::shared_ptr<const KeptRecords> ofItems;

    explicit operator bool() const { return value || items; }
};

/// What the record at `index` keeps, from records in the order of their indexes.
inline const KeptMembers& keptOf(const KeptRecords* records, qsizetype index)
{
    static const KeptMembers nothing;
    if (!records)
        return nothing;
    const auto found = std::lower_bound(records->begin(), records->end(), index,
                                        [](const auto& record, qsizetype at) { return record.first < at; });
    return found != records->end() && found->first == index ? found->second : nothing;
}

/// Reads a member after its marker, as a value, into its field. True when the member is kept.
template <typename T>
bool assignConverted(Value value, T& field, Kept& kept)
{
    assign(field, value);
    if (toValue(field) == value)
        return false;
    kept.value = std::move(value);
    return true;
}

template <typename T>
Q_NEVER_INLINE bool readConverted(Reader& reader, quint8 marker, T& field, Kept& kept)
{
    return assignConverted(reader.readValue(marker), field, kept);
}

// The kinds of member that a record nearly always brings, read without a value in between, and the texts in
// line, for the thousands of them on a board.

Q_ALWAYS_INLINE bool readMember(Reader& reader, quint8 marker, Text& field, Kept& kept)
{
    if (marker == quint8(format::Marker::String))
        field.assignText(reader.readString());
    else if (marker <= quint8(format::Marker::Null))
        field = {};
    else
        return readConverted(reader, marker, field, kept);
    return false;
}

inline bool readMember(Reader& reader, quint8 marker, double& field, Kept& kept)
{
    if (marker != quint8(format::Marker::Double))
        return readConverted(reader, marker, field, kept);
    field = reader.readBigEndian<double>();
    return false;
}

inline bool readMember(Reader& reader, quint8 marker, int& field, Kept& kept)
{
    if (marker != quint8(format::Marker::Integer))
        return readConverted(reader, marker, field, kept);
    field = reader.readInteger();
    return false;
}

inline bool readMember(Reader& reader, quint8 marker, QDateTime& field, Kept& kept)
{
    if (marker != quint8(format::Marker::Date))
        return readConverted(reader, marker, field, kept);
    const quint32 header = reader.readU29();
    if (!(header & format::inlineObject))
        return assignConverted(reader.readReferable(marker, header), field, kept);
    const Reader::Slot slot = reader.openSlot();
    const double epochMilliseconds = reader.readBigEndian<double>();
    reader.closeDate(slot, epochMilliseconds);
    field = Value::dateTimeOf(epochMilliseconds);
    if (field.isValid())
        return false;
    kept.value = Value::date(epochMilliseconds);
    return true;
}

template <typename T>
bool readMember(Reader& reader, quint8 marker, T& field, Kept& kept)
{
    return readConverted(reader, marker, field, kept);
}

/// A nested record keeps its object, which knows its members as they came.
template <Record R>
bool readMember(Reader& reader, quint8 marker, std::optional<R>& field, Kept& kept)
{
    kept.value = reader.readValue(marker);
    field = toRecord<R>(*kept.value);
    return true;
}

template <Record R>
bool readMember(Reader& reader, quint8 marker, std::optional<QList<R>>& field, Kept& kept);

} // namespace amf
