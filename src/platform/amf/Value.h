#pragma once

#include "Text.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>

#include <memory>
#include <mutex>
#include <variant>
#include <vector>

namespace amf {

class Value;
using List = std::vector<Value>;
using Members = std::vector<std::pair<QString, Value>>;

/// The class name and member names that all objects of one class share. A plain map has no class name.
struct Traits {
    QString className;
    QStringList names;
};

/// An object that was read straight into a record. Its members, as the wire brought them, are made again
/// only for whoever reads the object as an object: nearly every reply goes no further than its record.
class RecordObject {
public:
    RecordObject() = default;
    RecordObject(const RecordObject&) = delete;
    RecordObject& operator=(const RecordObject&) = delete;
    virtual ~RecordObject() = default;

    virtual const Traits& traits() const = 0;
    /// In the order of `traits().names`, made on the first call.
    const List& memberValues() const;

protected:
    virtual List members() const = 0;

private:
    mutable std::once_flag m_made;
    mutable std::unique_ptr<const List> m_members;
};

/// One immutable value of the wire. Copies share their lists and objects.
///
/// A server may send a row's value in any kind (an id as a text, an amount as an integer, anything as null),
/// so readers use the conversions and never ask for the kind.
class Value {
public:
    enum class Kind { Null, Flag, Integer, Number, Text, Date, Bytes, Array, Collection, Object };

    Value() = default;
    Value(std::nullopt_t) {}
    Value(bool flag);
    Value(int integer);
    Value(double number);
    Value(QString text);
    Value(const char* utf8);
    Value(const Text& text);
    /// An invalid date-time is null.
    Value(const QDateTime& date);

    static Value date(double epochMilliseconds);
    /// What `toDateTime` gives for such a date: invalid beyond the wire's range.
    static QDateTime dateTimeOf(double epochMilliseconds);
    /// What `toDateTime` gives for a text. One without a zone is a wall clock in the device's zone, which is
    /// taken once for the whole run: a reply may bring thousands of such texts, and the C library's local
    /// time would look at the system's zone for each.
    static QDateTime dateTimeOfText(QStringView text);
    static Value bytes(QByteArray bytes);
    static Value array(List items = {});
    static Value collection(List items = {});
    /// The collection around a list, which shares its items.
    static Value collectionOf(const Value& list);
    static Value map(Members members = {});
    static Value object(QString className, Members members);
    static Value object(std::shared_ptr<const Traits> traits, List values);
    /// An object, whatever reads it as one.
    explicit Value(std::shared_ptr<const RecordObject> record);
    /// What the block shared by the copies of an object holds beside its member values.
    static const qsizetype objectBytes;

    Kind kind() const { return m_data.index() == recordIndex ? Kind::Object : Kind(m_data.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    bool isList() const { return kind() == Kind::Array || kind() == Kind::Collection; }
    bool isObject() const { return kind() == Kind::Object; }

    /// The items of a list; none for any other kind.
    const List& items() const;
    /// The class and member names of an object; empty for any other kind.
    const Traits& traits() const;
    /// The members of an object, in the order of `traits().names`.
    const List& memberValues() const;
    /// An object's member; null when there is no such member.
    const Value& operator[](QAnyStringView name) const;
    /// A copy of the object in which one member is replaced or added.
    Value with(const QString& name, Value value) const;

    /// A text, or the text of a number or a flag; none for any other kind.
    Text toText() const;
    /// The object that was read straight into a record; null for any other value.
    const RecordObject* record() const
    {
        const auto* record = std::get_if<recordIndex>(&m_data);
        return record ? record->get() : nullptr;
    }
    /// The text itself, without a copy; null for any other kind.
    const QString* text() const { return std::get_if<QString>(&m_data); }
    /// As `toText`, with none read as the empty text.
    QString toString() const { return toText().str(); }
    /// A number, or a text that reads as one; otherwise NaN.
    double toNumber() const;
    /// A date, epoch milliseconds, or a text such as "2024-03-05 12:00:00"; otherwise invalid.
    /// The time zone of the result is arbitrary: convert it before taking it apart.
    QDateTime toDateTime() const;
    std::optional<QByteArray> toBytes() const;

    /// Equal in kind and content. Two NaNs are equal, since both mean "unset".
    bool operator==(const Value& other) const;
    /// Equal, and every number in it to the bit, as it travels: a price of -0 is not 0, and one NaN not
    /// another, in a list or a record as much as alone. A date travels in whole milliseconds.
    bool isIdentical(const Value& other) const;

private:
    struct Date {
        double epochMilliseconds;
    };
    struct Object;
    using SharedList = std::shared_ptr<const List>;
    using Data = std::variant<std::monostate, bool, int, double, QString, Date, QByteArray, SharedList,
                              SharedList, std::shared_ptr<const Object>,
                              std::shared_ptr<const RecordObject>>; // in the order of Kind, and then records
    static constexpr std::size_t recordIndex = std::size_t(Kind::Object) + 1;

    template <Kind K, typename T>
    static Value make(T&& content);
    template <Kind K>
    const auto& get() const
    {
        return *std::get_if<std::size_t(K)>(&m_data);
    }

    Data m_data;
};

} // namespace amf

/// A row of a server list: a plain map from column name to value.
using Row = amf::Value;
using Rows = amf::List;
