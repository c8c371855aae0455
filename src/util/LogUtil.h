#pragma once

#include <QString>

class LogUtil {
public:
    /// From now on the categories below "com.velmora." go to the hourly files, at every level.
    static void start(const QString& storageFolder);
    /// Deletes what is 30 days old or older.
    static void clean();
};
