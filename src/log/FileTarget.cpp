/*
 * Appends log lines to a file that changes with the hour, and deletes old day and month folders.
 * The path in `m_log` is shared: the constructor sets the first one, `internalLog` moves it on,
 * and `write` and `clear` act on whatever it holds then.
 */
#include "FileTarget.h"

#include "util/DateUtils.h"

namespace {

QFileInfoList foldersIn(const QDir& folder)
{
    return folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
}

} // namespace

FileTarget::FileTarget(const QString& storageFolder, const QString& logFile)
    : m_logFolder(storageFolder + "/log")
    , m_log(logFile.isEmpty() ? storageFolder + "/application.log" : logFile)
{}

void FileTarget::internalLog(const QString& message)
{
    const QString hour = DateUtils::format(DateUtils::localTime(), "YYYYMMDDJJ");
    // The kept hour starts empty, so the first line logged here already leaves the constructor's
    // file. 2015030708 gives 201503/07/2015030708.log.
    if (std::exchange(m_currentDate, hour) != hour)
        m_log = m_logFolder.filePath(hour.left(6) + '/' + hour.mid(6, 2) + '/' + hour + ".log");
    write(message);
}

void FileTarget::write(const QString& msg) const
{
    QFile file(m_log);
    if (QDir().mkpath(QFileInfo(file).path()) && file.open(QIODevice::Append | QIODevice::Text))
        file.write(msg.toUtf8() + '\n');
}

void FileTarget::clear() const
{
    QFile::resize(m_log, 0);
}

void FileTarget::cleanLogTheDayBefore(const QDateTime& date) const
{
    const QString lastMonth = DateUtils::format(date, "YYYYMM");
    const QString lastDay = DateUtils::format(date, "DD");
    for (const QFileInfo& month : foldersIn(m_logFolder)) {
        // The names are digits of fixed width, so text order is date order. For 7 March 2015,
        // 201502 goes as a whole, then 01 to 07 within 201503.
        if (month.fileName() < lastMonth)
            QDir(month.filePath()).removeRecursively();
    }
    for (const QFileInfo& day : foldersIn(m_logFolder.filePath(lastMonth))) {
        if (day.fileName() <= lastDay)
            QDir(day.filePath()).removeRecursively();
    }
}
