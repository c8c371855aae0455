#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The state of something modal that stands above every view. Its view is a QML type with a `popUp` property.
class PopUp : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pop-ups are opened by mediators")
    Q_PROPERTY(QString view MEMBER m_view CONSTANT)

public:
    explicit PopUp(QString view);

    bool isOpen() const { return m_isOpen; }
    /// Takes the pop-up off the screen. It stays readable until control returns to the event loop.
    Q_INVOKABLE void close();

signals:
    void closed();

protected:
    /// Closes the pop-up and then acts, so that a second tap finds nothing to press.
    void closeAndRun(const std::function<void()>& action);

private:
    QString m_view;
    bool m_isOpen = true;
};
