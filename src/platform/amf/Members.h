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
std::optional<R> toRecord(const Value& value, Filling& filling = Filling::direct());
template <Record R>
QList<R> toRecords(const Value& list, Filling& filling = Filling::direct());
template <Record R>
Value toValue(const R& record);
template <Record R>
qsizetype ownedBytes(const R& record);

// Each assignment charges the filling with the blocks that it makes for the field, before it makes those that
// may be large.

inline void assign(Text& field, const Value& value, Filling& filling = Filling::direct())
{
    if (const QString* text = value.text()) {
        field = *text;
    } else if (value.isNull()) {
        field = {};
    } else if (Text converted = value.toText(); !converted.isNone()) {
        field = std::move(converted);
        filling.charge(Reader::textAllocation(field.str())); // a number's text, of a few characters
    }
}

/// A number, or a text that reads as one.
inline double numberOf(const Value& value, Filling& filling)
{
    const QString* text = value.text();
    return text ? filling.number(*text) : value.toNumber();
}

inline void assign(double& field, const Value& value, Filling& filling = Filling::direct())
{
    if (const double number = numberOf(value, filling);
        !std::isnan(number) || value.kind() == Value::Kind::Number)
        field = number;
}

inline void assign(int& field, const Value& value, Filling& filling = Filling::direct())
{
    field = numbers::toInt(numberOf(value, filling));
}

inline void assign(QDateTime& field, const Value& value, Filling& filling = Filling::direct())
{
    const QString* text = value.text();
    field = text ? filling.date(*text) : value.toDateTime();
}

inline void assign(std::optional<QByteArray>& field, const Value& value, Filling& = Filling::direct())
{
    field = value.toBytes();
}

inline void assign(Rows& field, const Value& value, Filling& filling = Filling::direct())
{
    if (!value.items().empty())
        filling.charge(Reader::roomAllocation<Rows>(qsizetype(value.items().size())));
    field = value.items();
}

template <Record R>
void assign(std::optional<R>& field, const Value& value, Filling& filling = Filling::direct())
{
    field = toRecord<R>(value, filling);
}

template <Record R>
void assign(std::optional<QList<R>>& field, const Value& value, Filling& filling = Filling::direct())
{
    if (value.isList())
        field = toRecords<R>(value, filling);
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

// What a field holds on the heap that nothing else shares: at the most what a copy of it makes.

template <typename T>
requires std::is_trivially_destructible_v<T>
constexpr qsizetype ownedBytes(const T&)
{
    return 0;
}

inline qsizetype ownedBytes(const Text& field)
{
    return field.str().isDetached() ? Reader::textAllocation(field.str()) : 0;
}

/// A date of the wire is held in UTC, within the date itself.
inline qsizetype ownedBytes(const QDateTime&)
{
    return 0;
}

inline qsizetype ownedBytes(const std::optional<QByteArray>& field)
{
    return field && field->isDetached() ? Reader::bytesAllocation(*field) : 0;
}

inline qsizetype ownedBytes(const Rows& field)
{
    return field.capacity() > 0 ? Reader::roomAllocation<Rows>(qsizetype(field.capacity())) : 0;
}

template <Record R>
qsizetype ownedBytes(const std::optional<R>& field)
{
    return field ? ownedBytes(*field) : 0;
}

template <Record R>
qsizetype ownedBytes(const std::optional<QList<R>>& field)
{
    if (!field || !field->isDetached() || field->capacity() == 0)
        return 0;
    qsizetype bytes = Reader::roomAllocation<QList<R>>(field->capacity());
    for (const R& record : *field)
        bytes += ownedBytes(record);
    return bytes;
}

/// Whether the field gives the value back as it came, to the bit.
template <typename T>
bool givesBack(const T& field, const Value& value)
{
    return toValue(field).isIdentical(value);
}

/// The same, without a copy of the rows.
inline bool givesBack(const Rows& field, const Value& value)
{
    return value.kind() == Value::Kind::Collection
           && std::ranges::equal(field, value.items(),
                                 [](const Value& one, const Value& other) { return one.isIdentical(other); });
}

struct Remains;
/// By record of a list, in their order, for only those records that hold anything beside their fields.
using KeptRecords = std::vector<std::pair<qsizetype, Remains>>;

/// What a record read from the bytes holds beside its fields, so that its members come back as they came:
/// the members that its fields would not give back, and which numbers came as integers, as some servers
/// send every id. Nothing, nearly always.
struct Remains {
    static constexpr int integerBits = 64;

    KeptMembers kept;
    quint64 integers = 0; // one bit for each of the first members

    bool isEmpty() const { return kept.empty() && integers == 0; }
    bool cameAsInteger(int member) const { return member < integerBits && (integers >> member & 1) != 0; }
};

/// What the kept members of a record take beside it.
inline qsizetype ownedBytes(const Remains& remains)
{
    return remains.kept.capacity() > 0
               ? Reader::roomAllocation<KeptMembers>(qsizetype(remains.kept.capacity()))
               : 0;
}

/// An item of a list read into records that the records alone would not give back: an item that is no such
/// record, or a record under another class, in its place among the items.
struct OtherItem {
    quint32 item;
    bool isRecord; // and so among the records too
    Value value;
};

/// What a list read into records holds beside its records: its form, the class of its records, what each of
/// them keeps, and its other items.
struct KeptList {
    ListForm form = ListForm::Collection;
    std::shared_ptr<const Plan> items;
    KeptRecords ofItems;
    std::vector<OtherItem> others;

    /// The list of the items, made once for whatever asks, so that all who ask share it.
    mutable std::once_flag made;
    mutable Value list;
};

/// How a member went into its field.
enum class Came : quint8 {
    AsField,   // as its field gives it back
    AsInteger, // a number that came as an integer, which its field gives back as a number
    Kept,      // as its field would not give it back, and so it is kept
};

/// What the record at `index` holds, from records in the order of their indexes.
inline const Remains& remainsOf(const KeptRecords& records, qsizetype index)
{
    static const Remains nothing;
    const auto found = std::lower_bound(records.begin(), records.end(), index,
                                        [](const auto& record, qsizetype at) { return record.first < at; });
    return found != records.end() && found->first == index ? found->second : nothing;
}

/// Reads a member after its marker, as a value, into its field, and keeps it unless the field gives it back
/// to the bit.
template <typename T>
Came assignConverted(Value value, T& field, Kept& kept, Reader& reader)
{
    assign(field, value, reader);
    if (givesBack(field, value))
        return Came::AsField;
    kept.value = std::move(value);
    return Came::Kept;
}

template <typename T>
Q_NEVER_INLINE Came readConverted(Reader& reader, quint8 marker, T& field, Kept& kept)
{
    return assignConverted(reader.readValue(marker), field, kept, reader);
}

/// A number that came as a text, which its field never gives back as it came.
template <typename T>
Q_NEVER_INLINE Came readNumberText(Reader& reader, T& field, Kept& kept)
{
    const auto [text, number] = reader.readNumberText();
    if constexpr (std::is_same_v<T, int>)
        field = numbers::toInt(number);
    else if (!std::isnan(number))
        field = number;
    kept.value = text;
    return Came::Kept;
}

// The kinds of member that a record nearly always brings, read without a value in between, and the texts in
// line, for the thousands of them on a board.

Q_ALWAYS_INLINE Came readMember(Reader& reader, quint8 marker, Text& field, Kept& kept)
{
    if (marker == quint8(format::Marker::String))
        field.assignText(reader.readString());
    else if (marker <= quint8(format::Marker::Null))
        field = {};
    else
        return readConverted(reader, marker, field, kept);
    return Came::AsField;
}

inline Came readMember(Reader& reader, quint8 marker, double& field, Kept& kept)
{
    if (marker == quint8(format::Marker::Double)) {
        field = reader.readBigEndian<double>();
        return Came::AsField;
    }
    if (marker == quint8(format::Marker::Integer)) {
        field = reader.readInteger();
        return Came::AsInteger;
    }
    if (marker == quint8(format::Marker::String))
        return readNumberText(reader, field, kept);
    return readConverted(reader, marker, field, kept);
}

inline Came readMember(Reader& reader, quint8 marker, int& field, Kept& kept)
{
    if (marker == quint8(format::Marker::String))
        return readNumberText(reader, field, kept);
    if (marker != quint8(format::Marker::Integer))
        return readConverted(reader, marker, field, kept);
    field = reader.readInteger();
    return Came::AsField;
}

inline Came readMember(Reader& reader, quint8 marker, QDateTime& field, Kept& kept)
{
    if (marker == quint8(format::Marker::String)) {
        const auto [text, date] = reader.readDateText();
        field = date;
        kept.value = text;
        return Came::Kept;
    }
    if (marker != quint8(format::Marker::Date))
        return readConverted(reader, marker, field, kept);
    const quint32 header = reader.readU29();
    if (!(header & format::inlineObject))
        return assignConverted(reader.readReference(header), field, kept, reader);
    Reader::Slot slot(reader);
    const double epochMilliseconds = reader.readBigEndian<double>();
    slot.closeDate(epochMilliseconds);
    field = Value::dateTimeOf(epochMilliseconds);
    if (field.isValid())
        return Came::AsField;
    kept.value = Value::date(epochMilliseconds);
    return Came::Kept;
}

template <typename T>
Came readMember(Reader& reader, quint8 marker, T& field, Kept& kept)
{
    return readConverted(reader, marker, field, kept);
}

/// A nested record keeps its object, which knows its members as they came.
template <Record R>
Came readMember(Reader& reader, quint8 marker, std::optional<R>& field, Kept& kept)
{
    kept.value = reader.readValue(marker);
    field = toRecord<R>(kept.value, reader);
    return Came::Kept;
}

template <Record R>
Came readMember(Reader& reader, quint8 marker, std::optional<QList<R>>& field, Kept& kept);

} // namespace amf
