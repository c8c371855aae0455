/*
 * Builds the values that go over the wire, converts them to text, numbers and date-times, and
 * compares them. Lists and objects sit behind shared pointers to const content, so a change such
 * as with() builds a new object and leaves the old one alone. An object comes in two forms, names
 * with parallel values or a RecordObject that makes its values on demand; traits() and
 * memberValues() hide the difference, and lookup and comparison go through them. Conversions don't
 * fail loudly: what can't be converted gives none, NaN or an invalid date-time.
 */
#include "Value.h"

#include "Numbers.h"

#include <QTimeZone>

#include <algorithm>
#include <bit>
#include <cmath>

namespace amf {

// The value at an index belongs to the name at the same index in traits, which several objects may
// share.
struct Value::Object {
    std::shared_ptr<const Traits> traits;
    List values;
};

const qsizetype Value::objectBytes = sizeof(Object);

namespace {

// Accessors return references to it, so it has to outlive each call.
const List noValues;

/// Whether an ISO text names its zone after its time: "Z", or an offset such as "+08:00" or "-0500".
bool namesItsZone(QStringView text)
{
    // The search for an offset starts at the time, or the hyphens of the date would count. In
    // "2024-05-01T10:00-0500" the T is at 10 and the offset is found at 16; a bare date gives -1
    // and names no zone.
    const qsizetype time = std::max(text.indexOf(u'T'), text.indexOf(u' '));
    return time > 0 && (text.endsWith(u'Z') || text.indexOf(u'+', time) > 0 || text.indexOf(u'-', time) > 0);
}

} // namespace

template <Value::Kind K, typename T>
Value Value::make(T&& content)
{
    // The alternative is chosen by index because arrays and collections hold the same type, which
    // can't tell them apart.
    Value value;
    value.m_data.emplace<std::size_t(K)>(std::forward<T>(content));
    return value;
}

Value::Value(bool flag)
    : m_data(flag)
{}

Value::Value(int integer)
    : m_data(integer)
{}

Value::Value(double number)
    : m_data(number)
{}

Value::Value(QString text)
    : m_data(std::move(text))
{}

Value::Value(const char* utf8)
    : m_data(QString::fromUtf8(utf8))
{}

Value::Value(const Text& text)
{
    // None leaves the default value, while the empty text stays a text.
    if (!text.isNone())
        m_data = text.str();
}

Value::Value(const QDateTime& date)
{
    if (date.isValid())
        m_data = Date{double(date.toMSecsSinceEpoch())};
}

const List& RecordObject::memberValues() const
{
    // The values are made at the first request and once only, even if several threads ask
    // together. The returned reference lives as long as the record.
    std::call_once(m_made, [this] { m_members = std::make_unique<const List>(members()); });
    return *m_members;
}

Value::Value(std::shared_ptr<const RecordObject> record)
    : m_data(std::move(record))
{}

QDateTime Value::dateTimeOf(double epochMilliseconds)
{
    // The limit is tested before the cast, which is undefined for a double that qint64 can't hold.
    // NaN fails the test too and gives an invalid date-time.
    constexpr double latest = 8.64e15; // the wire's dates span a hundred million days either way
    // UTC, because a local date-time costs a time-zone lookup and a board brings thousands.
    return std::abs(epochMilliseconds) <= latest
               ? QDateTime::fromMSecsSinceEpoch(qint64(epochMilliseconds), Qt::UTC)
               : QDateTime();
}

Value Value::date(double epochMilliseconds)
{
    return make<Kind::Date>(Date{epochMilliseconds});
}

Value Value::bytes(QByteArray bytes)
{
    return make<Kind::Bytes>(std::move(bytes));
}

Value Value::array(List items)
{
    return make<Kind::Array>(std::make_shared<const List>(std::move(items)));
}

Value Value::collection(List items)
{
    return make<Kind::Collection>(std::make_shared<const List>(std::move(items)));
}

Value Value::collectionOf(const Value& list)
{
    Q_ASSERT(list.isList());
    // The new value shares the items with the old one; nothing is copied.
    return make<Kind::Collection>(list.kind() == Kind::Array ? list.get<Kind::Array>()
                                                             : list.get<Kind::Collection>());
}

Value Value::map(Members members)
{
    return object(QString(), std::move(members));
}

Value Value::object(QString className, Members members)
{
    auto traits = std::make_shared<Traits>(Traits{std::move(className), {}});
    List values;
    values.reserve(members.size());
    for (auto& [name, value] : members) {
        traits->names.append(std::move(name));
        values.push_back(std::move(value));
    }
    return object(std::move(traits), std::move(values));
}

Value Value::object(std::shared_ptr<const Traits> traits, List values)
{
    // Lookup takes an index from the names into the values, so the two must be equally long.
    Q_ASSERT(traits->names.size() == qsizetype(values.size()));
    return make<Kind::Object>(std::make_shared<const Object>(Object{std::move(traits), std::move(values)}));
}

const List& Value::items() const
{
    if (kind() == Kind::Array)
        return *get<Kind::Array>();
    return kind() == Kind::Collection ? *get<Kind::Collection>() : noValues;
}

const Traits& Value::traits() const
{
    static const Traits none;
    if (const RecordObject* object = record())
        return object->traits();
    return m_data.index() == std::size_t(Kind::Object) ? *get<Kind::Object>()->traits : none;
}

const List& Value::memberValues() const
{
    if (const RecordObject* object = record())
        return object->memberValues();
    return m_data.index() == std::size_t(Kind::Object) ? get<Kind::Object>()->values : noValues;
}

const Value& Value::operator[](QAnyStringView name) const
{
    static const Value null;
    // Names are searched in order, so the first of two equal names wins. The values are asked for
    // only after a match, so a miss doesn't make those of a record.
    const QStringList& names = traits().names;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (QAnyStringView::equal(names[i], name))
            return memberValues()[i];
    }
    return null;
}

Value Value::with(const QString& name, Value value) const
{
    // The traits may be shared with other objects, so the name is added to a copy. A record comes
    // out as a plain object.
    auto changed = std::make_shared<Traits>(traits());
    List values = memberValues();
    if (const qsizetype at = changed->names.indexOf(name); at >= 0) {
        values[at] = std::move(value);
    } else {
        changed->names.append(name);
        values.push_back(std::move(value));
    }
    return object(std::move(changed), std::move(values));
}

Text Value::toText() const
{
    switch (kind()) {
    case Kind::Text:
        return get<Kind::Text>();
    case Kind::Flag:
        return get<Kind::Flag>() ? "true" : "false";
    case Kind::Integer:
    case Kind::Number:
        return numbers::toText(toNumber());
    default:
        return {};
    }
}

double Value::toNumber() const
{
    switch (kind()) {
    case Kind::Integer:
        return get<Kind::Integer>();
    case Kind::Number:
        return get<Kind::Number>();
    case Kind::Text:
        return numbers::fromText(get<Kind::Text>());
    default:
        return numbers::NaN;
    }
}

QDateTime Value::dateTimeOfText(QStringView text)
{
    // The zone is looked up once, at the first call, and kept for the life of the process.
    static const QTimeZone deviceZone = QTimeZone::systemTimeZone();
    const QString trimmed = text.trimmed().toString();
    if (namesItsZone(trimmed))
        return QDateTime::fromString(trimmed, Qt::ISODateWithMs).toUTC();
    // Read as UTC, which asks no zone, and then placed in the device's zone.
    const QDateTime wallClock =
        trimmed.contains(u'T') || trimmed.contains(u' ')
            ? QDateTime::fromString(trimmed + u'Z', Qt::ISODateWithMs)
            : QDateTime(QDate::fromString(trimmed, Qt::ISODate), QTime(0, 0), Qt::UTC);
    // With a device at +08:00, "2024-05-01T10:00:00" becomes 02:00 UTC, and "2024-05-01" becomes
    // 16:00 UTC of the day before.
    return wallClock.isValid() ? QDateTime(wallClock.date(), wallClock.time(), deviceZone).toUTC()
                               : QDateTime();
}

QDateTime Value::toDateTime() const
{
    // Text goes first, since toNumber() would read it as a number; other kinds count as
    // milliseconds since the epoch.
    if (kind() == Kind::Text)
        return dateTimeOfText(get<Kind::Text>());
    return dateTimeOf(kind() == Kind::Date ? get<Kind::Date>().epochMilliseconds : toNumber());
}

std::optional<QByteArray> Value::toBytes() const
{
    return kind() == Kind::Bytes ? std::optional(get<Kind::Bytes>()) : std::nullopt;
}

bool Value::operator==(const Value& other) const
{
    // Kinds aren't converted, so the integer 1 differs from the number 1.0.
    if (kind() != other.kind())
        return false;
    switch (kind()) {
    case Kind::Date:
        return toDateTime() == other.toDateTime();
    case Kind::Bytes:
        return toBytes() == other.toBytes();
    case Kind::Array:
    case Kind::Collection:
        return items() == other.items();
    case Kind::Object:
        // Names are compared in order: the same members in another order make a different object.
        return traits().className == other.traits().className && traits().names == other.traits().names
               && memberValues() == other.memberValues();
    default:
        return toText() == other.toText();
    }
}

namespace {

bool identical(const List& one, const List& other)
{
    // Lists of different length are not identical, and nested lists and objects are compared by
    // the same strict rule.
    return std::ranges::equal(one, other, [](const Value& a, const Value& b) { return a.isIdentical(b); });
}

} // namespace

bool Value::isIdentical(const Value& other) const
{
    if (kind() != other.kind())
        return false;
    switch (kind()) {
    case Kind::Number:
        // Comparing bits tells 0.0 from -0.0 and finds a NaN identical to itself, which == on
        // doubles would not.
        return std::bit_cast<quint64>(get<Kind::Number>())
               == std::bit_cast<quint64>(other.get<Kind::Number>());
    case Kind::Array:
    case Kind::Collection:
        return identical(items(), other.items());
    case Kind::Object:
        return traits().className == other.traits().className && traits().names == other.traits().names
               && identical(memberValues(), other.memberValues());
    default:
        return *this == other;
    }
}

} // namespace amf
