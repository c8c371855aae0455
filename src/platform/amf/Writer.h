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
    void writeClass(const Traits* shared, const Traits& traits, quint32 flags);
    void writeObject(const Value& object);

    /// A class as the reference table knows it: the traits that its objects share, or none for a map or a
    /// collection, and how it is written. A reply may bring thousands of objects of a class of long names,
    /// and the class is found again without reading them.
    struct ClassKey {
        const Traits* traits;
        quint32 flags;
        bool operator==(const ClassKey&) const = default;
        friend size_t qHash(const ClassKey& key, size_t seed)
        {
            return qHashMulti(seed, key.traits, key.flags);
        }
    };
    /// A long text by its characters, which stay in place while the values are written: found again without
    /// reading it, however often it is referred to.
    using Place = std::pair<const QChar*, qsizetype>;

    QByteArray m_bytes;
    QHash<QString, quint32> m_strings;
    QHash<Place, quint32> m_longTexts;
    QHash<ClassKey, quint32> m_classes;
};

} // namespace amf
