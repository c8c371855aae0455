#pragma once

#include <QByteArray>
#include <QString>

/// Replaces a file in one step: whatever happens, even a power cut, it holds either its old content or all of
/// the new.
bool replaceFile(const QString& path, const QByteArray& bytes);
