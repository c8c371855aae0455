#pragma once

#include "Numbers.h"
#include "Value.h"

#include <QList>

#include <cmath>

// A record declares each field once, on a line of its own, and the functions below carry it to and from the
// wire:
//
//     struct App : BaseEntity {
//         RECORD(App, BaseEntity);
//         FIELD(double, id) = 0;
//         FIELD(Text, remark);
//     };

#define RECORD(Class, BaseClass)                                                                             \
    using Self = Class;                                                                                      \
    using Base = BaseClass;                                                                                  \
    static constexpr int firstLine = __LINE__

// NOLINTBEGIN(bugprone-macro-parentheses): a type and a member name cannot be put in parentheses
#define FIELD(Type, name)                                                                                    \
    static_assert(__LINE__ - firstLine < amf::maxRecordLines);                                               \
    static auto fieldOn(amf::Line<__LINE__ - firstLine>)                                                     \
    {                                                                                                        \
        return std::pair(#name, &Self::name);                                                                \
    }                                                                                                        \
    Type name
// NOLINTEND(bugprone-macro-parentheses)

namespace amf {

inline constexpr int maxRecordLines = 64;

template <int>
struct Line {};

/// The base of a record that has no other.
struct NoBase {};

template <typename R>
concept Record = std::is_same_v<typename R::Self, R>;

/// The class name under which a record travels. Until one is registered, the record is a plain map.
template <Record R>
inline QString classAlias;

template <Record R>
std::optional<R> toRecord(const Value& value);
template <Record R>
QList<R> toRecords(const Value& list);
template <Record R>
Value toValue(const R& record);

// A member of another kind than its field is converted, or leaves the field at its default.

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

/// The fields of a record in declared order, those of its bases first.
template <Record R>
class Schema {
public:
    struct Field {
        void (*assign)(R&, const Value&);
        Value (*value)(const R&);
    };

    static const Schema& instance()
    {
        static const Schema schema;
        return schema;
    }

    QStringList names;
    std::vector<Field> fields;

private:
    Schema() { addFieldsOf<R>(); }

    template <typename Class>
    void addFieldsOf()
    {
        if constexpr (Record<typename Class::Base>)
            addFieldsOf<typename Class::Base>();
        addLines<Class>(std::make_integer_sequence<int, maxRecordLines>());
    }

    template <typename Class, int... lines>
    void addLines(std::integer_sequence<int, lines...>)
    {
        (addLine<Class, lines>(), ...);
    }

    template <typename Class, int line>
    void addLine()
    {
        if constexpr (requires { Class::fieldOn(Line<line>()); }) {
            names.append(Class::fieldOn(Line<line>()).first);
            fields.push_back(
                {[](R& record, const Value& value) {
                     assign(record.*Class::fieldOn(Line<line>()).second, value);
                 },
                 [](const R& record) { return toValue(record.*Class::fieldOn(Line<line>()).second); }});
        }
    }
};

/// Fills records from objects. Member names are matched once for a run of objects of one class.
template <Record R>
class RecordFiller {
public:
    static bool accepts(const Value& value)
    {
        return value.isObject() && value.traits().className == classAlias<R>;
    }

    void fill(R& record, const Value& object)
    {
        const Schema<R>& schema = Schema<R>::instance();
        if (std::exchange(m_traits, &object.traits()) != &object.traits()) {
            m_fieldOfMember.clear();
            for (const QString& name : m_traits->names)
                m_fieldOfMember.push_back(schema.names.indexOf(name));
        }
        const List& members = object.memberValues();
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (m_fieldOfMember[i] >= 0)
                schema.fields[m_fieldOfMember[i]].assign(record, members[i]);
        }
    }

private:
    const Traits* m_traits = nullptr;
    std::vector<qsizetype> m_fieldOfMember;
};

/// None unless the value is an object under the record's alias. Unknown members are ignored.
template <Record R>
std::optional<R> toRecord(const Value& value)
{
    std::optional<R> record;
    if (RecordFiller<R>::accepts(value))
        RecordFiller<R>().fill(record.emplace(), value);
    return record;
}

/// The items of a list that are such records.
template <Record R>
QList<R> toRecords(const Value& list)
{
    RecordFiller<R> filler;
    QList<R> records;
    records.reserve(std::count_if(list.items().begin(), list.items().end(), &filler.accepts));
    for (const Value& item : list.items()) {
        if (filler.accepts(item))
            filler.fill(records.emplaceBack(), item);
    }
    return records;
}

template <Record R>
Value toValue(const R& record)
{
    const Schema<R>& schema = Schema<R>::instance();
    List values;
    values.reserve(schema.fields.size());
    for (const auto& field : schema.fields)
        values.push_back(field.value(record));
    return Value::object(std::make_shared<const Traits>(Traits{classAlias<R>, schema.names}),
                         std::move(values));
}

} // namespace amf
