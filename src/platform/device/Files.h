#pragma once

#include <QSaveFile>

/// Replaces a file in one step: whatever happens, it holds either its old content or all of the new.
inline bool replaceFile(const QString& path, const QByteArray& bytes)
{
    // Without the flush, a commit overlooks a full disk and puts half a file in the place of the whole one.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush()
           && file.commit();
}
