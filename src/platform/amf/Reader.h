#pragma once

#include "Value.h"

#include <QtEndian>

#include <stdexcept>

namespace amf {

class DecodeError : public std::runtime_error {
    using runtime_error::runtime_error;
};

/// Reads values from bytes that nobody vouches for. Whatever is cut short, cyclic, nested too deeply or would
/// unfold beyond reason throws `DecodeError`.
class Reader {
public:
    explicit Reader(QByteArrayView bytes);

    template <typename T>
    T readBigEndian()
    {
        return qFromBigEndian<T>(take(sizeof(T)).data());
    }
    QString readShortText();
    /// The value of one header or body of a packet, which has reference tables of its own.
    Value readEnvelopeValue();
    /// One AMF3 value.
    Value readValue();

private:
    struct Class {
        std::shared_ptr<const Traits> traits;
        bool isExternalizable = false;
        bool isDynamic = false;
    };
    struct Referable {
        std::optional<Value> value; // none while it is being read
        qint64 weight = 0;
        int height = 0;
    };

    QByteArrayView take(qsizetype count);
    quint32 readU29();
    QString readString();
    Value readAmf0Value(bool mayBeArray);
    Value readReferable(quint8 marker);
    Value readContent(quint8 marker, quint32 header);
    Value readArray(quint32 count);
    Value readObject(quint32 header);
    Value readExternal(const QString& className);
    Class readClass(quint32 header);
    List readValues(quint32 count);
    void readNamedValues(QStringList& names, List& values);
    void spend(qint64 weight);
    void reach(int depth);

    const char* m_next;
    const char* m_end;
    std::vector<QString> m_strings;
    std::vector<Class> m_classes;
    std::vector<Referable> m_referables;
    qint64 m_weight = 0;
    int m_depth = 0;
    int m_deepest = 0;
};

} // namespace amf
