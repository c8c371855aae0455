#pragma once

#include "platform/device/Clock.h"

#include <QPointer>

#include <map>

/// A clock that stands still at noon on 5 March 2024 until a test moves it.
class TestClock : public Clock {
public:
    QDateTime now() const override { return m_start.addMSecs(m_elapsed.count()); }
    Duration elapsed() const override { return m_elapsed; }
    void after(Duration delay, QObject* owner, std::function<void()> action) override;

    void set(const QDateTime& time) { m_start = time.addMSecs(-m_elapsed.count()); }
    /// Runs the timers that fall due, in order, and `afterEach` after each of them.
    void advance(Duration duration, const std::function<void()>& afterEach = {});
    /// Whether a timer is due within that time.
    bool hasTimerWithin(Duration duration) const;

private:
    struct Entry {
        QPointer<QObject> owner;
        std::function<void()> action;
    };

    QDateTime m_start{QDate(2024, 3, 5), QTime(12, 0)};
    Duration m_elapsed{};
    std::multimap<Duration, Entry> m_timers;
};
