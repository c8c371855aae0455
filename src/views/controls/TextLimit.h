#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Where a field stops at its length. Qt's own limit of a single-line field cuts a character beyond U+FFFF in
/// half, and the server then gets a "?" in its place.
class TextLimit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// Takes away what goes beyond the length from what has just been typed or pasted, not from the end of
    /// the text, and only whole characters as a person sees them: never half of a flag, nor an accent without
    /// its letter, nor a joined emoji that is left with a joiner at its end.
    Q_INVOKABLE void keep(QObject* field, int maximumLength) const;
};
