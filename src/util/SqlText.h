#pragma once

#include <QString>

#include <algorithm>

/// The only two ways in which a value may enter a filter or a query that goes to the server.
namespace sql {

/// The condition that a column equals a text.
inline QString equals(const QString& column, QString text)
{
    return column + " = '" + text.replace('\'', "''") + '\'';
}

/// Whether a text may be joined without quotes.
inline bool isPlainNumber(const QString& text)
{
    return !text.isEmpty()
           && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= '0' && c <= '9'; });
}

} // namespace sql
