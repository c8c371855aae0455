#pragma once

#include <QColor>
#include <QQuickTextDocument>
#include <QtQml/qqmlregistration.h>

class QTextBlock;

/// Lays a plain text of "caption:value" lines out like a table. It changes formats only: every character
/// stays, and none is read as markup.
class Typesetter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor captionColor MEMBER m_captionColor)
    Q_PROPERTY(QColor headingColor MEMBER m_headingColor)

public:
    using QObject::QObject;

    Q_INVOKABLE void set(QQuickTextDocument* target, const QString& text) const;

private:
    void setLine(const QTextBlock& line) const;

    QColor m_captionColor;
    QColor m_headingColor;
};
