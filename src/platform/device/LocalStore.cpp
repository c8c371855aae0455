/*
 * Loads the whole JSON object into memory when constructed, after clearing unfinished copies.
 * Reads come from memory, while each write changes the memory first and then replaces the whole
 * file.
 */
#include "LocalStore.h"

#include "Files.h"

#include <QDir>
#include <QJsonDocument>

LocalStore::LocalStore(const QString& folder, const QString& name)
    : m_path(QDir(folder).filePath(name + ".json"))
{
    clearLeftovers();
    QFile file(m_path);
    if (!file.exists())
        return;
    const auto document =
        file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()) : QJsonDocument();
    file.close();
    if (document.isObject())
        m_values = document.object();
    else
        m_mayWrite = setAside();
}

void LocalStore::clearLeftovers() const
{
    // A write that was stopped before its copy took the file's place leaves that copy, and what is in it was
    // never saved.
    const QFileInfo file(m_path);
    QDir folder = file.dir();
    // The pattern only narrows the list; isLeftCopyOf decides what is deleted, so
    // "settings.json.damaged" stays.
    for (const QString& name : folder.entryList({file.fileName() + ".*"}, QDir::Files | QDir::Hidden)) {
        if (isLeftCopyOf(name, file.fileName()))
            folder.remove(name);
    }
}

bool LocalStore::setAside() const
{
    QString aside = m_path + ".damaged";
    // Earlier damaged files are kept: the first becomes ".damaged", the next ".damaged2", then
    // ".damaged3".
    for (int number = 2; QFile::exists(aside); ++number)
        aside = m_path + ".damaged" + QString::number(number);
    return QDir().rename(m_path, aside);
}

bool LocalStore::setValue(const QString& key, const QJsonValue& value)
{
    m_values.insert(key, value);
    // If a damaged file could not be moved away, m_mayWrite is false and it is never overwritten.
    return m_mayWrite && QDir().mkpath(QFileInfo(m_path).path())
           && replaceFile(m_path, QJsonDocument(m_values).toJson());
}
