#pragma once

#include <QByteArray>
#include <QString>

/// Replaces a file in one step: whatever happens, even a power cut, it holds either its old content or all of
/// the new. The new content is first written to a copy beside the file, which a write that is killed leaves
/// behind.
bool replaceFile(const QString& path, const QByteArray& bytes);

/// Whether `name` is that of a copy that a write of the file `fileName` in the same folder left behind. Only
/// this program names its copies so: a person's "settings.json.backup" is none.
bool isLeftCopyOf(const QString& name, const QString& fileName);
