/*
 * Wraps one private in-memory SQLite database and converts between its cells and the values that
 * travel to the client. Every statement goes through `run`, which binds parameters, throws on
 * failure and returns rows as maps; `records` then renames the columns and restores dates and ids,
 * and `insert` maps member names back to columns. The database lives as long as its connection,
 * which is found again by name for each use.
 */
#include "Books.h"

#include <QHash>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include <cmath>

namespace sim {

namespace {

using Kind = amf::Value::Kind;

// Dates become local text in the format the books keep, and NaN becomes NULL like a null value. A
// number that is not an integer is bound as text, so a numeric column converts it by its affinity.
QVariant toSql(const amf::Value& value)
{
    if (value.kind() == Kind::Date)
        return value.toDateTime().toLocalTime().toString("yyyy-MM-dd HH:mm:ss");
    if (value.isNull() || (value.kind() == Kind::Number && std::isnan(value.toNumber())))
        return {};
    if (value.kind() == Kind::Integer)
        return int(value.toNumber());
    // SQLite would take a null string for NULL.
    return value.toString().isEmpty() ? QString("") : value.toString();
}

amf::Value fromSql(const QVariant& cell)
{
    // AMF3 integers have 29 bits with the sign. So 268435455 still travels as an integer, while
    // 268435456 becomes a double.
    constexpr double wireIntegerLimit = 1 << 28;
    if (cell.isNull())
        return {};
    if (cell.typeId() == QMetaType::LongLong && std::abs(cell.toDouble()) < wireIntegerLimit)
        return cell.toInt();
    if (cell.typeId() == QMetaType::LongLong || cell.typeId() == QMetaType::Double)
        return cell.toDouble();
    return cell.toString();
}

QString memberName(QString column)
{
    // Each pass replaces an underscore and the character after it with that character in upper
    // case: "ta_no" becomes "taNo". Names without underscores stay as they are.
    for (qsizetype at = column.indexOf('_'); at >= 0; at = column.indexOf('_'))
        column.replace(at, 2, column.mid(at + 1, 1).toUpper());
    return column;
}

// Expects the column's name before `memberName` has removed the underscores.
bool holdsTime(const QString& column)
{
    return column.contains("_date") || column.contains("_time") || column == "arr" || column == "dep";
}

} // namespace

// Qt keeps connections in a global table by name, so a random name keeps the live and the training
// books apart. Each connection to ":memory:" has a database of its own.
Books::Books()
    : m_connection(QUuid::createUuid().toString())
{
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", m_connection);
    database.setDatabaseName(":memory:");
    if (!database.open())
        throw SqlError(database.lastError().text().toStdString());
}

Books::~Books()
{
    // Qt wants no handle to the connection in use at this point, which is why the methods fetch
    // one by name and no member holds it.
    QSqlDatabase::removeDatabase(m_connection);
}

Rows Books::run(const QString& sql, const amf::List& parameters)
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.setForwardOnly(true);
    const bool prepared = query.prepare(sql);
    for (const amf::Value& parameter : parameters)
        query.addBindValue(toSql(parameter));
    // A failed `prepare` is reported here together with a failed `exec`, so the message has the
    // SQL in both cases.
    if (!prepared || !query.exec())
        throw SqlError((query.lastError().text() + " in: " + sql).toStdString());

    const QSqlRecord columns = query.record();
    // All rows share this one list of names; the cells below must follow the same column order.
    const auto traits = std::make_shared<amf::Traits>();
    for (int column = 0; column < columns.count(); ++column)
        traits->names.append(columns.fieldName(column));

    Rows rows;
    while (query.next()) {
        amf::List cells;
        cells.reserve(columns.count());
        for (int column = 0; column < columns.count(); ++column)
            cells.push_back(fromSql(query.value(column)));
        rows.push_back(amf::Value::object(traits, std::move(cells)));
    }
    return rows;
}

// The line break before the closing bracket keeps a "--" comment at the end of the query from
// swallowing the bracket.
Rows Books::runReadOnly(const QString& sql)
{
    // As a subquery, only a query is valid SQL.
    return run("SELECT * FROM (" + sql + "\n)");
}

// Splits only where ";" ends a line, so a semicolon within a line stays part of its statement. A
// ";" at the end of a line inside a text literal would cut the statement in two.
void Books::runScript(const QString& script)
{
    for (const QString& statement : script.split(";\n", Qt::SkipEmptyParts))
        run(statement);
}

Rows Books::records(const QString& className, const QString& sql, const amf::List& parameters)
{
    Rows rows = run(sql, parameters);
    const auto traits = std::make_shared<amf::Traits>(amf::Traits{className, {}});
    std::vector<qsizetype> timeColumns;
    // The server's entities hold their ids as longs, which travel as doubles however small; its maps do not.
    std::vector<qsizetype> idColumns;
    const Row sample = first(rows);
    for (const QString& column : sample.traits().names) {
        // The size before the append is this column's index. For "id, create_datetime" the id
        // columns hold 0 and the time columns hold 1.
        if (holdsTime(column))
            timeColumns.push_back(traits->names.size());
        if (!className.isEmpty() && (column == "id" || column.endsWith("_id")))
            idColumns.push_back(traits->names.size());
        traits->names.append(memberName(column));
    }
    // Reading a local time costs a look-up of the time zone. Every room of a board carries the same time of
    // the hotel's opening, so each text is read once.
    QHash<QString, amf::Value> dates;
    const auto dateOf = [&dates](const amf::Value& cell) -> amf::Value {
        const QString* text = cell.text();
        if (!text)
            return cell.toDateTime();
        auto date = dates.constFind(*text);
        if (date == dates.cend())
            date = dates.insert(*text, cell.toDateTime());
        return *date;
    };
    for (Row& row : rows) {
        amf::List members = row.memberValues();
        for (const qsizetype column : timeColumns)
            members[column] = dateOf(members[column]);
        for (const qsizetype column : idColumns) {
            // Only integers change, so an id that is null stays null.
            if (members[column].kind() == amf::Value::Kind::Integer)
                members[column] = members[column].toNumber();
        }
        row = amf::Value::object(traits, std::move(members));
    }
    return rows;
}

amf::Value Books::insert(const QString& table, const amf::Value& record)
{
    QStringList columns;
    amf::List values;
    // The primary key is left out so that SQLite assigns it. Names and values are collected in the
    // same pass, which keeps each value under its "?"; the column "ta_code" takes the member
    // "taCode".
    for (const Row& column : run("SELECT name FROM pragma_table_info(?) WHERE NOT pk", {table})) {
        columns.append(column["name"].toString());
        values.push_back(record[memberName(columns.last())]);
    }
    const QString places = QStringList(columns.size(), "?").join(',');
    // The table's name is pasted into the SQL, as a name cannot be bound, so it must come from the
    // code and not from a client.
    run(QString("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(','), places), values);
    // The row id belongs to the last insert on this connection, so no other insert may come
    // between.
    return first(run("SELECT last_insert_rowid() AS id"))["id"];
}

qint64 Books::changeCount()
{
    // The count only grows; comparing two readings tells whether the work between them changed any
    // rows.
    return qint64(first(run("SELECT total_changes() AS count"))["count"].toNumber());
}

// The work must not call `atomically` itself: SQLite does not nest transactions, so the inner
// commit would end the outer one. The guard rolls back when the work throws and is dismissed once
// it has returned.
amf::Value Books::atomically(const std::function<amf::Value()>& work)
{
    QSqlDatabase database = QSqlDatabase::database(m_connection);
    database.transaction();
    auto undo = qScopeGuard([&] { database.rollback(); });
    amf::Value result = work();
    undo.dismiss();
    database.commit();
    return result;
}

Row first(const Rows& rows)
{
    return rows.empty() ? Row() : rows.front();
}

} // namespace sim
