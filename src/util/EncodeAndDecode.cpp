#include "EncodeAndDecode.h"

QString EncodeAndDecode::encode(const QString& s)
{
    const QString inner = encodeByte("tv" + s.toUtf8());
    return encodeByte((inner.right(2) + inner + "lo" + inner.left(2)).toUtf8());
}

QString EncodeAndDecode::decode(const QString& s)
{
    QString inner = QString::fromUtf8(decodeByte(s)).mid(2);
    inner.chop(4);
    return QString::fromUtf8(decodeByte(inner)).mid(2);
}

QString EncodeAndDecode::encodeByte(const QByteArray& data)
{
    return QString::fromLatin1(data.toBase64());
}

QByteArray EncodeAndDecode::decodeByte(const QString& s)
{
    return QByteArray::fromBase64(s.toUtf8());
}
