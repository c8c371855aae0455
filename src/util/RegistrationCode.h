#pragma once

#include <QStringList>

/// What a hotel's registration code says: its code, name, province, city and server lines.
struct RegistrationCode {
    static constexpr int fieldCount = 5;

    /// Reads Base64 of GB2312 text whose fields are separated by "|".
    explicit RegistrationCode(const QString& typed);

    QStringList fields;
    /// False when the bytes were not GB2312 throughout.
    bool isReadable = false;
};
