#include "Files.h"

#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

/// The new name of a file is on the disk only once its folder is: until then a battery that dies can take the
/// file back to its old content, or a new file away.
void syncFolder(const QString& folder)
{
#ifdef Q_OS_UNIX
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor); // some file systems cannot; the file is in place all the same
    ::close(descriptor);
#else
    Q_UNUSED(folder)
#endif
}

} // namespace

bool replaceFile(const QString& path, const QByteArray& bytes)
{
    // Without the flush, a commit overlooks a full disk and puts half a file in the place of the whole one.
    // The commit syncs the new content before it renames the copy.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()
        || !file.commit())
        return false;
    syncFolder(QFileInfo(path).path());
    return true;
}
