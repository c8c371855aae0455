#pragma once

#include <QDateTime>
#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

using namespace std::chrono_literals;

/// The one source of time. The newest living clock is the current one, so a test can put its own in front.
class Clock {
public:
    using Duration = std::chrono::milliseconds;

    Clock();
    virtual ~Clock();
    Q_DISABLE_COPY_MOVE(Clock)

    static Clock& current();

    virtual QDateTime now() const = 0;
    /// Time since an arbitrary start, which nobody can set back.
    virtual Duration elapsed() const = 0;
    /// Runs the action once after the delay, unless its owner has been destroyed by then.
    virtual void after(Duration delay, QObject* owner, std::function<void()> action) = 0;

private:
    Clock* m_previous;
};

class SystemClock : public Clock {
public:
    QDateTime now() const override;
    Duration elapsed() const override;
    void after(Duration delay, QObject* owner, std::function<void()> action) override;
};

/// A timer on the current clock. Starting it again forgets the earlier start.
class Timer {
public:
    void start(Clock::Duration delay, std::function<void()> action);
    void startRepeating(Clock::Duration interval, const std::function<void()>& action);
    void stop() { m_run.reset(); }

private:
    std::unique_ptr<QObject> m_run;
};
