#include "Clock.h"

#include <QTimer>

namespace {

Clock* newest = nullptr;

} // namespace

Clock::Clock()
    : m_previous(std::exchange(newest, this))
{}

Clock::~Clock()
{
    newest = m_previous;
}

Clock& Clock::current()
{
    Q_ASSERT(newest);
    return *newest;
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

Clock::Duration SystemClock::elapsed() const
{
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
}

void SystemClock::after(Duration delay, QObject* owner, std::function<void()> action)
{
    auto* timer = new QTimer(owner);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, timer, &QObject::deleteLater);
    timer->callOnTimeout(owner, std::move(action));
    timer->start(std::max(delay, 0ms));
}

void Timer::start(Clock::Duration delay, std::function<void()> action)
{
    m_run = std::make_unique<QObject>();
    Clock::current().after(delay, m_run.get(), std::move(action));
}

void Timer::startRepeating(Clock::Duration interval, const std::function<void()>& action)
{
    start(interval, [this, interval, action] {
        startRepeating(interval, action);
        action();
    });
}
