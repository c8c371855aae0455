#pragma once

#include "platform/amf/Value.h"

#include <functional>
#include <stdexcept>

namespace sim {

struct SqlError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A hotel's database, in memory. Times are kept as local texts, "2024-03-05 12:00:00".
/// A statement that fails throws `SqlError`.
class Books {
public:
    Books();
    ~Books();
    Q_DISABLE_COPY_MOVE(Books)

    /// Runs one statement, with a parameter for each "?". Its rows are plain maps by column name.
    Rows run(const QString& sql, const amf::List& parameters = {});
    /// Runs a query that a client wrote, and so must not change anything.
    Rows runReadOnly(const QString& sql);
    /// Runs statements that each end their last line with ";".
    void runScript(const QString& script);

    /// The rows as objects of a class: the column "create_datetime" becomes the date "createDatetime".
    Rows records(const QString& className, const QString& sql, const amf::List& parameters = {});
    /// Files those members of a record that the table has columns for, and returns the new row's id.
    amf::Value insert(const QString& table, const amf::Value& record);

    /// The rows inserted, changed or deleted since the books were opened.
    qint64 changeCount();

    /// Keeps all of the work's changes, or none when it throws.
    amf::Value atomically(const std::function<amf::Value()>& work);

private:
    QString m_connection;
};

/// The first row, or null.
Row first(const Rows& rows);

} // namespace sim
