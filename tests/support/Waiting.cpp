#include "Waiting.h"

#include "platform/remoting/HttpCall.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <gtest/gtest.h>

void handleEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool waitUntil(const std::function<bool()>& condition)
{
    QTimer wakeUp;
    wakeUp.start(10ms);
    const QDeadlineTimer deadline(20s);
    for (handleEvents(); !condition(); handleEvents()) {
        if (deadline.hasExpired()) {
            ADD_FAILURE() << "waited in vain";
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void waitForNetwork(const std::function<int()>& heldCount)
{
    // Once a lane's connections are all held, further calls queue on the device and never reach the server.
    constexpr int connectionsPerLane = 6;
    // A server counts an answer as held until it notices that the client has hung up.
    constexpr auto timeToNotice = 250ms;
    static int knownAbandoned = 0;

    const QDeadlineTimer patience(timeToNotice);
    QDeadlineTimer noticing(0ms);
    waitUntil([&] {
        if (std::exchange(knownAbandoned, HttpCall::abandoned()) != HttpCall::abandoned())
            noticing.setRemainingTime(timeToNotice);
        if (heldCount() > 0 && !noticing.hasExpired())
            return false;
        return HttpCall::underWay() == heldCount()
               || (heldCount() >= connectionsPerLane && patience.hasExpired());
    });
}
