#pragma once

#include "Value.h"

#include <QHash>
#include <QtEndian>

namespace amf {

/// Writes values as AMF3, with back references for repeated texts and classes.
class Writer {
public:
    template <typename T>
    void writeBigEndian(T number)
    {
        m_bytes.resize(m_bytes.size() + qsizetype(sizeof(T)));
        qToBigEndian(number, m_bytes.end() - sizeof(T));
    }
    void writeRaw(QByteArrayView bytes) { m_bytes.append(bytes); }
    void writeShortText(const QString& text);
    void writeValue(const Value& value);

    const QByteArray& bytes() const { return m_bytes; }

private:
    void writeU29(quint32 number);
    void writeString(const QString& text);
    void writeArray(const List& items);
    void writeClass(const Traits& traits, quint32 flags);
    void writeObject(const Value& object);

    /// A class as the reference table knows it: a collection and an object of the same name are two.
    struct ClassKey {
        QString className;
        QStringList names;
        quint32 flags;
        bool operator==(const ClassKey&) const = default;
        friend size_t qHash(const ClassKey& key, size_t seed)
        {
            return qHashMulti(seed, key.className, key.names, key.flags);
        }
    };

    QByteArray m_bytes;
    QHash<QString, quint32> m_strings;
    QHash<ClassKey, quint32> m_classes;
};

} // namespace amf
