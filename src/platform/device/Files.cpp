#include "Files.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <filesystem>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

/// Followed by six letters or digits that keep two writers of one file apart.
constexpr auto copyMark = ".tavlo-unsaved-";

/// The content is on the disk before the copy takes the file's place, or a power cut could leave the file
/// empty.
bool syncContent(QFile& file)
{
#ifdef Q_OS_UNIX
    return ::fsync(file.handle()) == 0;
#else
    Q_UNUSED(file)
    return true;
#endif
}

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
    // Without the flush, a full disk goes unnoticed and half a file takes the place of the whole one.
    QTemporaryFile copy(path + copyMark + "XXXXXX");
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush() || !syncContent(copy))
        return false;
    if (QFile::exists(path))
        copy.setPermissions(QFile::permissions(path));
    copy.close();
    // Unlike QFile::rename, it takes the file's place in one step. Should it fail, the copy goes with `copy`.
    const std::filesystem::path from = QFile::encodeName(copy.fileName()).toStdString();
    std::error_code error;
    std::filesystem::rename(from, QFile::encodeName(path).toStdString(), error);
    if (error)
        return false;
    syncFolder(QFileInfo(path).path());
    return true;
}

bool isLeftCopyOf(const QString& name, const QString& fileName)
{
    const QRegularExpression copy(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(fileName + copyMark) + "[A-Za-z0-9]{6}"));
    return copy.match(name).hasMatch();
}
