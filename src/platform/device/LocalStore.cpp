#include "LocalStore.h"

#include <QDir>
#include <QJsonDocument>
#include <QSaveFile>

LocalStore::LocalStore(const QString& folder, const QString& name)
    : m_path(QDir(folder).filePath(name + ".json"))
{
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

bool LocalStore::setAside() const
{
    QString aside = m_path + ".damaged";
    for (int number = 2; QFile::exists(aside); ++number)
        aside = m_path + ".damaged" + QString::number(number);
    return QDir().rename(m_path, aside);
}

bool LocalStore::setValue(const QString& key, const QJsonValue& value)
{
    m_values.insert(key, value);
    if (!m_mayWrite || !QDir().mkpath(QFileInfo(m_path).path()))
        return false;
    // Without the flush, a commit overlooks a full disk and puts half a file in the place of the whole one.
    QSaveFile file(m_path);
    return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(m_values).toJson()) >= 0
           && file.flush() && file.commit();
}
