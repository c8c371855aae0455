/*
 * Keeps timers sorted by due time and runs them only while a test moves the clock.
 */
#include "TestClock.h"

void TestClock::after(Duration delay, QObject* owner, std::function<void()> action)
{
    m_timers.emplace(m_elapsed + std::max(delay, 0ms), Entry{owner, std::move(action)});
}

void TestClock::advance(Duration duration, const std::function<void()>& afterEach)
{
    const Duration end = m_elapsed + duration;
    while (!m_timers.empty() && m_timers.begin()->first <= end) {
        // Taken out before it runs, so the action may add timers; one that falls due by the end
        // still runs in this call.
        const auto due = m_timers.extract(m_timers.begin());
        m_elapsed = due.key();
        if (!due.mapped().owner)
            continue;
        due.mapped().action();
        if (afterEach)
            afterEach();
    }
    // An action may itself have advanced the clock past the end, and time must not go back.
    m_elapsed = std::max(m_elapsed, end);
}

bool TestClock::hasTimerWithin(Duration duration) const
{
    return std::any_of(m_timers.begin(), m_timers.upper_bound(m_elapsed + duration),
                       [](const auto& timer) { return !timer.second.owner.isNull(); });
}
