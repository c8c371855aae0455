#pragma once

#include "Members.h"

#include <QHash>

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
    static constexpr auto fieldOn(amf::Line<__LINE__ - firstLine>)                                           \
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

template <Record R>
class RecordType;
template <Record R>
class Schema;

/// The class name under which a record travels. Until one is given, the record is a plain map.
template <Record R>
class Alias {
public:
    Alias& operator=(QString name)
    {
        if (name != m_name) {
            registerRecord(m_name, name, RecordType<R>::instance());
            m_traits = std::make_shared<const Traits>(Traits{name, Schema<R>::instance().names});
            m_name = std::move(name);
        }
        return *this;
    }
    operator const QString&() const { return m_name; }
    /// The class and the member names of a record as the client writes it, shared by all it writes, so that
    /// the writer knows them as one class.
    std::shared_ptr<const Traits> traits() const
    {
        return m_traits ? m_traits
                        : std::make_shared<const Traits>(Traits{m_name, Schema<R>::instance().names});
    }

private:
    QString m_name;
    std::shared_ptr<const Traits> m_traits;
};

template <Record R>
inline Alias<R> classAlias;

/// The value of a member that holds a list of records, each item under the class that the list came with and
/// with the members that it kept.
template <typename T>
Value itemsOf(const T& field, const Kept&)
{
    return toValue(field);
}
template <Record R>
Value itemsOf(const std::optional<QList<R>>& field, const Kept& kept);

/// The records that a field of type `T` holds, if it holds any.
template <typename T>
struct RecordsIn {};
template <Record R>
struct RecordsIn<std::optional<R>> {
    static constexpr auto kind = WireField::Kind::Record;
    static QString alias() { return classAlias<R>; }
};
template <Record R>
struct RecordsIn<std::optional<QList<R>>> {
    static constexpr auto kind = WireField::Kind::Records;
    static QString alias() { return classAlias<R>; }
};

/// The fields of a record in declared order, those of its bases first.
template <Record R>
class Schema {
public:
    struct Field {
        /// The kinds of field that a board holds thousands of, read in line, and those of records.
        using Kind = WireField::Kind;
        Kind kind = Kind::Other;
        Text R::*text = nullptr;
        double R::*number = nullptr;
        int R::*integer = nullptr;
        QDateTime R::*date = nullptr;
        void (*assign)(R&, const Value&, Filling&);
        Value (*value)(const R&);
        Came (*read)(Reader&, quint8 marker, R&, Kept&);
        Value (*items)(const R&, const Kept&);
        qsizetype (*owned)(const R&);
        /// The class name of the records that the field holds, if it holds any.
        QString (*recordClass)() = nullptr;
    };

    static const Schema& instance()
    {
        static const Schema schema;
        return schema;
    }

    QStringList names;
    std::vector<Field> fields;

    /// The field of that name, or -1. A name longer than every field's is none of them, however long.
    int fieldNamed(const QString& name) const
    {
        return name.size() > m_longestName ? -1 : m_fieldOfName.value(name, -1);
    }

private:
    Schema()
    {
        addFieldsOf<R>();
        for (int field = 0; field < int(names.size()); ++field) {
            m_fieldOfName.insert(names[field], field);
            m_longestName = std::max(m_longestName, names[field].size());
        }
    }

    QHash<QString, int> m_fieldOfName;
    qsizetype m_longestName = 0;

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
            static constexpr auto member = Class::fieldOn(Line<line>()).second;
            using Type = std::remove_cvref_t<decltype(std::declval<R&>().*member)>;
            names.append(Class::fieldOn(Line<line>()).first);
            Field& field = fields.emplace_back(
                Field{Field::Kind::Other, nullptr, nullptr, nullptr, nullptr,
                      [](R& record, const Value& value, Filling& filling) {
                          assign(record.*member, value, filling);
                      },
                      [](const R& record) { return toValue(record.*member); },
                      [](Reader& reader, quint8 marker, R& record, Kept& kept) {
                          return readMember(reader, marker, record.*member, kept);
                      },
                      [](const R& record, const Kept& kept) { return itemsOf(record.*member, kept); },
                      [](const R& record) { return ownedBytes(record.*member); }});
            if constexpr (requires { RecordsIn<Type>::kind; })
                std::tie(field.kind, field.recordClass) =
                    std::pair(RecordsIn<Type>::kind, &RecordsIn<Type>::alias);
            else if constexpr (std::is_same_v<Type, Text>)
                std::tie(field.kind, field.text) = std::pair(Field::Kind::Text, member);
            else if constexpr (std::is_same_v<Type, double>)
                std::tie(field.kind, field.number) = std::pair(Field::Kind::Number, member);
            else if constexpr (std::is_same_v<Type, int>)
                std::tie(field.kind, field.integer) = std::pair(Field::Kind::Integer, member);
            else if constexpr (std::is_same_v<Type, QDateTime>)
                std::tie(field.kind, field.date) = std::pair(Field::Kind::Date, member);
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

    void fill(R& record, const Value& object, Filling& filling = Filling::direct())
    {
        const Schema<R>& schema = Schema<R>::instance();
        if (std::exchange(m_traits, &object.traits()) != &object.traits()) {
            m_fieldOfMember.clear();
            if (qsizetype(m_fieldOfMember.capacity()) < m_traits->names.size()) {
                filling.charge(Reader::roomAllocation<std::vector<qsizetype>>(m_traits->names.size()));
                m_fieldOfMember.reserve(m_traits->names.size());
            }
            for (const QString& name : m_traits->names)
                m_fieldOfMember.push_back(schema.fieldNamed(name));
        }
        const List& members = object.memberValues();
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (m_fieldOfMember[i] >= 0)
                schema.fields[m_fieldOfMember[i]].assign(record, members[i], filling);
        }
    }

private:
    const Traits* m_traits = nullptr;
    std::vector<qsizetype> m_fieldOfMember;
};

/// The member of a field that came as an integer, through the field's own value: which kinds of field say so
/// is for `readMember` to decide, and a field of another kind has no number to read.
template <Record R>
Value integerOf(const typename Schema<R>::Field& field, const R& record)
{
    return int(field.value(record).toNumber());
}

/// A record that was read from the bytes, with what it holds beside its fields.
template <Record R>
class TypedRecord final : public RecordObject {
public:
    TypedRecord(std::shared_ptr<const Plan> plan, R record, Remains remains = {})
        : record(std::move(record))
        , remains(std::move(remains))
        , m_plan(std::move(plan))
    {}

    const Traits& traits() const override { return *m_plan->traits; }

    R record;
    Remains remains;

private:
    List members() const override
    {
        const Schema<R>& schema = Schema<R>::instance();
        List values;
        values.reserve(m_plan->members.size());
        auto next = remains.kept.begin();
        for (int member = 0; member < int(m_plan->members.size()); ++member) {
            const auto field = schema.fields.begin() + m_plan->members[member].field;
            if (next != remains.kept.end() && next->first == member) {
                const Kept& own = (next++)->second;
                values.push_back(own.list ? field->items(record, own) : own.value);
            } else if (remains.cameAsInteger(member)) {
                values.push_back(integerOf(*field, record));
            } else {
                values.push_back(field->value(record));
            }
        }
        return values;
    }

    std::shared_ptr<const Plan> m_plan;
};

/// What a record takes beside the fields that it shares with others.
template <Record R>
qsizetype ownedBytes(const R& record)
{
    qsizetype bytes = 0;
    for (const auto& field : Schema<R>::instance().fields)
        bytes += field.owned(record);
    return bytes;
}

/// The value of a copy of a record that was read from the bytes, charged before it is made.
template <Record R>
Value typedValue(Filling& filling, std::shared_ptr<const Plan> plan, const R& record, const Remains& remains)
{
    filling.charge(Reader::sharedAllocation(sizeof(TypedRecord<R>))
                   + (filling.charges() ? ownedBytes(record) + ownedBytes(remains) : 0));
    return Value(std::shared_ptr<const RecordObject>(
        std::make_shared<const TypedRecord<R>>(std::move(plan), record, remains)));
}

/// What a record takes beside its fields as it is made, before anything is read into it: the texts that some
/// fields hold at first.
template <Record R>
qsizetype defaultOwnedBytes()
{
    static const qsizetype bytes = ownedBytes(R());
    return bytes;
}

/// A record just made, charged for what it holds at first.
template <Record R>
R& newRecord(R& record, Filling& filling)
{
    filling.charge(defaultOwnedBytes<R>());
    return record;
}

/// A copy of a record, charged before it is made.
template <Record R>
R copyOf(const R& record, Filling& filling)
{
    if (filling.charges())
        filling.charge(ownedBytes(record));
    return record;
}

template <Record R>
Q_ALWAYS_INLINE Came readField(Reader& reader, quint8 marker, R& record,
                               const typename Schema<R>::Field& field, Kept& kept)
{
    using Kind = typename Schema<R>::Field::Kind;
    switch (field.kind) {
    case Kind::Text:
        return readMember(reader, marker, record.*field.text, kept);
    case Kind::Number:
        return readMember(reader, marker, record.*field.number, kept);
    case Kind::Integer:
        return readMember(reader, marker, record.*field.integer, kept);
    case Kind::Date:
        return readMember(reader, marker, record.*field.date, kept);
    default:
        return field.read(reader, marker, record, kept);
    }
}

/// What the records being read keep of their members, gathered in one place of the reading that records
/// nested in their members share, so that each record keeps exactly as many as it has.
class Gathering {
public:
    explicit Gathering(Reader& reader)
        : m_reader(reader)
        , m_kept(reader.gathering())
        , m_start(m_kept.size())
    {}
    Gathering(const Gathering&) = delete;
    Gathering& operator=(const Gathering&) = delete;
    ~Gathering() { m_kept.erase(m_kept.begin() + qsizetype(m_start), m_kept.end()); }

    void add(int member, Kept&& kept) { m_reader.gather(member, std::move(kept)); }
    /// Hands what was gathered over to the record, which keeps no more room than it needs.
    void moveTo(KeptMembers& kept)
    {
        const auto first = m_kept.begin() + qsizetype(m_start);
        if (first == m_kept.end())
            return;
        m_reader.reserve(kept, m_kept.end() - first);
        std::move(first, m_kept.end(), std::back_inserter(kept));
    }

    /// Of a class whose objects are read straight into records: the objects of a class that keeps more
    /// members than that are read as values, and their records made of them.
    static constexpr int maxKeptInLine = 64;

private:
    Reader& m_reader;
    KeptMembers& m_kept;
    std::size_t m_start;
};

/// A member that a later one of the same name overrides, into its field and kept as it came. One of the
/// kinds read in line is read so, which reads a long text as a number or a date once for all who refer to it.
template <Record R>
void readOverridden(Reader& reader, quint8 marker, R& record, const typename Schema<R>::Field& field,
                    Kept& kept)
{
    using Kind = typename Schema<R>::Field::Kind;
    if (field.kind == Kind::Other || field.kind == Kind::Record || field.kind == Kind::Records) {
        kept.value = reader.readValue(marker);
        field.assign(record, kept.value, reader);
        return;
    }
    switch (readField(reader, marker, record, field, kept)) {
    case Came::AsField:
        kept.value = field.value(record);
        break;
    case Came::AsInteger:
        kept.value = integerOf(field, record);
        break;
    case Came::Kept:
        break;
    }
}

/// Reads the members of one object of the plan's class into the record. A member named twice leaves the
/// field as the second one has it, as when the members are assigned in turn.
template <Record R>
void readMembers(Reader& reader, const Plan& plan, R& record, Remains& remains)
{
    const auto* const fields = Schema<R>::instance().fields.data();
    const int count = int(plan.members.size());
    const Landing* const landings = plan.members.data();
    reader.expectItems(count);
    Gathering gathering(reader);
    Kept own;
    for (int member = 0; member < count; ++member) {
        const quint8 marker = reader.readMarker();
        const Landing landing = landings[member];
        const auto& field = fields[landing.field];
        if (landing.way == Landing::Way::Field) [[likely]] {
            const Came came = readField(reader, marker, record, field, own);
            if (came == Came::AsField) [[likely]]
                continue;
            if (came == Came::AsInteger) {
                if (member < Remains::integerBits) {
                    remains.integers |= quint64(1) << member;
                    continue;
                }
                own.value = integerOf(field, record);
            }
        } else if (landing.way == Landing::Way::Overridden) {
            readOverridden(reader, marker, record, field, own);
        } else {
            own.value = reader.readValue(marker);
        }
        gathering.add(member, std::exchange(own, {}));
    }
    gathering.moveTo(remains.kept);
}

/// The record of every object under the record's class name.
template <Record R>
class RecordType final : public RecordKind {
public:
    static const RecordType& instance()
    {
        static const RecordType type;
        return type;
    }

    std::vector<WireField> fields() const override
    {
        const Schema<R>& schema = Schema<R>::instance();
        std::vector<WireField> fields;
        for (std::size_t field = 0; field < schema.fields.size(); ++field) {
            const auto& own = schema.fields[field];
            fields.push_back(
                {schema.names[qsizetype(field)], own.kind, own.recordClass ? own.recordClass() : QString()});
        }
        return fields;
    }

    std::optional<std::vector<Landing>> landings(const QStringList& names) const override
    {
        const Schema<R>& schema = Schema<R>::instance();
        std::vector<Landing> landings;
        landings.reserve(names.size());
        std::vector<int> lastOfField(schema.fields.size(), -1);
        for (qsizetype member = 0; member < names.size(); ++member) {
            const int field = schema.fieldNamed(names[member]);
            landings.push_back({field < 0 ? Landing::Way::Nowhere : Landing::Way::Field, std::max(field, 0)});
            if (field >= 0)
                lastOfField[field] = int(member);
        }
        int kept = 0;
        for (int member = 0; member < int(landings.size()); ++member) {
            Landing& landing = landings[member];
            if (landing.way == Landing::Way::Field && lastOfField[landing.field] != member)
                landing.way = Landing::Way::Overridden;
            kept += landing.way != Landing::Way::Field;
        }
        if (kept > Gathering::maxKeptInLine)
            return std::nullopt;
        return landings;
    }

    Value read(Reader::Slot& slot, const std::shared_ptr<const Plan>& plan) const override
    {
        Reader& reader = slot.reader();
        reader.charge(Reader::sharedAllocation(sizeof(TypedRecord<R>)) + defaultOwnedBytes<R>());
        auto object = std::make_shared<TypedRecord<R>>(plan, R());
        readMembers(reader, *plan, object->record, object->remains);
        return slot.close(Value(std::shared_ptr<const RecordObject>(std::move(object))));
    }
};

/// The value of one record of a list read into records, of the list's first class.
template <Record R>
Value recordOf(Filling& filling, const QList<R>& records, const KeptList& kept, qsizetype record)
{
    return typedValue(filling, kept.items, records[record], remainsOf(kept.ofItems, record));
}

/// The items of a list read into records, in the form asked for: the records of the first class in their
/// places, and the other items in theirs.
template <Record R>
Value listOf(Filling& filling, const QList<R>& records, const KeptList& kept, ListForm form)
{
    std::call_once(kept.made, [&] {
        List items;
        const qsizetype count = records.size() + qsizetype(kept.others.size());
        filling.charge(Reader::roomAllocation<List>(count) + Reader::sharedAllocation(sizeof(List)));
        items.reserve(count);
        auto other = kept.others.begin();
        for (qsizetype record = 0; record < records.size() || other != kept.others.end();) {
            if (other != kept.others.end() && other->item == items.size()) {
                record += other->isRecord ? 1 : 0;
                items.push_back((other++)->value);
            } else {
                items.push_back(recordOf(filling, records, kept, record++));
            }
        }
        kept.list = Value::array(std::move(items));
    });
    return form == ListForm::Array ? kept.list : Value::collectionOf(kept.list);
}

template <Record R>
Value itemsOf(const std::optional<QList<R>>& field, const Kept& kept)
{
    return listOf(Filling::direct(), field.value_or(QList<R>()), *kept.list, kept.list->form);
}

/// None unless the value is an object under the record's alias. Unknown members are ignored.
template <Record R>
std::optional<R> toRecord(const Value& value, Filling& filling)
{
    if (const auto* typed = dynamic_cast<const TypedRecord<R>*>(value.record()))
        return copyOf(typed->record, filling);
    std::optional<R> record;
    if (RecordFiller<R>::accepts(value))
        RecordFiller<R>().fill(newRecord(record.emplace(), filling), value, filling);
    return record;
}

/// The items of a list that are such records.
template <Record R>
QList<R> toRecords(const Value& list, Filling& filling)
{
    RecordFiller<R> filler;
    QList<R> records;
    const auto count = qsizetype(std::count_if(list.items().begin(), list.items().end(), &filler.accepts));
    if (count > 0)
        filling.charge(Reader::roomAllocation<QList<R>>(count));
    records.reserve(count);
    for (const Value& item : list.items()) {
        if (const auto* typed = dynamic_cast<const TypedRecord<R>*>(item.record()))
            records.append(copyOf(typed->record, filling));
        else if (filler.accepts(item))
            filler.fill(newRecord(records.emplaceBack(), filling), item, filling);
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
    return Value::object(classAlias<R>.traits(), std::move(values));
}

} // namespace amf

#include "RecordList.h"
