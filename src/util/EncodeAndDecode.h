#pragma once

#include <QString>

/// Keeps the stored login line from casual eyes. It is no encryption, which is why the line holds no
/// password.
class EncodeAndDecode {
public:
    static QString encode(const QString& s);
    /// What is too short to have been encoded reads as the empty text.
    static QString decode(const QString& s);

    static QString encodeByte(const QByteArray& data);
    /// Skips whatever is not of the Base64 alphabet, line breaks for instance.
    static QByteArray decodeByte(const QString& s);
};
