#pragma once

#include <QString>

class UUIDUtil {
public:
    /// The id under which hotels know this device. It is made once and kept in the storage folder.
    static QString getUUID(const QString& storageFolder);
};
