/*
 * Turns a typed code into bytes, the bytes into text, and the text into fields.
 */
#include "RegistrationCode.h"

#include "EncodeAndDecode.h"

#include <QTextCodec>

RegistrationCode::RegistrationCode(const QString& typed)
{
    const QTextCodec* codec = QTextCodec::codecForName("GB2312");
    if (!codec)
        return;
    const QByteArray bytes = EncodeAndDecode::decodeByte(typed);
    const QString text = codec->toUnicode(bytes);
    fields = text.split('|');
    // Bytes that have no GB2312 meaning do not survive the way to text and back.
    isReadable = codec->fromUnicode(text) == bytes;
}
