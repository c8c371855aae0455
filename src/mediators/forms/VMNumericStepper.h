#pragma once

#include "platform/device/Clock.h"

#include <QtQml/qqmlregistration.h>

/// One column of a spinner. An arrow proposes the next value, and goes on proposing while it is held; only
/// the owner changes the value.
class VMNumericStepper : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Columns belong to a spinner")
    Q_PROPERTY(QString preText READ preText NOTIFY valueChanged)
    Q_PROPERTY(QString curText READ curText NOTIFY valueChanged)
    Q_PROPERTY(QString nexText READ nexText NOTIFY valueChanged)

public:
    enum Arrow { Decrement = -1, Increment = 1 };
    Q_ENUM(Arrow)

    static constexpr auto repeatDelay = 100ms;

    int minmum() const { return m_minmum; }
    int maxmum() const { return m_maxmum; }
    int value() const { return m_value; }
    /// Limits the value to the bounds. Where they cross, the upper one wins.
    void setValue(int value, int minmum, int maxmum);

    QString preText() const { return m_value > m_minmum ? QString::number(m_value - 1) : " "; }
    QString curText() const { return QString::number(m_value); }
    QString nexText() const { return m_value < m_maxmum ? QString::number(m_value + 1) : " "; }

    /// While one arrow is held, the other does nothing.
    Q_INVOKABLE void press(VMNumericStepper::Arrow arrow);
    Q_INVOKABLE void release(VMNumericStepper::Arrow arrow);

signals:
    /// Also at a bound, where the proposal is the value itself.
    void change(int proposal);
    void valueChanged();

private:
    int limited(int value) const { return std::min(std::max(value, m_minmum), m_maxmum); }
    void step(Arrow arrow) { emit change(limited(m_value + arrow)); }

    int m_minmum = 0;
    int m_maxmum = 0;
    int m_value = 0;
    std::optional<Arrow> m_held;
    Timer repeatTimer;
};
