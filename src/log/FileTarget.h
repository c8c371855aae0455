#pragma once

#include <QDateTime>
#include <QDir>
#include <QUrl>

/// Writes log lines to one file per hour: log/201503/07/2015030708.log below the storage folder.
class FileTarget {
public:
    explicit FileTarget(const QString& storageFolder, const QString& logFile = {});

    QString logURI() const { return QUrl::fromLocalFile(m_log).toString(); }

    /// Appends a line to the file of the present hour.
    void internalLog(const QString& message);
    /// Opens and closes the file for each line, so that a kill loses nothing. A line that cannot be written
    /// is lost.
    void write(const QString& msg) const;
    void clear() const;
    /// Deletes the folders of that day and of all days before it.
    void cleanLogTheDayBefore(const QDateTime& date) const;

private:
    QDir m_logFolder;
    QString m_log;
    QString m_currentDate;
};
