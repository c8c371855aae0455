#pragma once

#include <QJsonObject>

/// A key-value store in one JSON file. Every write replaces the file in one step, so a kill or a power cut at
/// any moment leaves either the old content or the new.
class LocalStore {
public:
    /// A file that cannot be read is set aside under another name, and the store starts empty.
    LocalStore(const QString& folder, const QString& name);

    /// Undefined for a key that was never written.
    QJsonValue value(const QString& key) const { return m_values.value(key); }
    /// False when the file could not be written; the value then lasts for this run only.
    bool setValue(const QString& key, const QJsonValue& value);

private:
    void clearLeftovers() const;
    bool setAside() const;

    QString m_path;
    QJsonObject m_values;
    bool m_mayWrite = true;
};
