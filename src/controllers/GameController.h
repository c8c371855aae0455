#pragma once

#include "Beans.h"
#include "platform/device/Clock.h"
#include "vo/ContactsVO.h"

#include <QSet>

struct Fault;
struct MessageBoxEvent;

/// What no single screen owns: lost sessions and broken connections, messages to the user, the busy overlay,
/// telephone calls, and the poll for room-check messages.
class GameController : public QObject {
public:
    explicit GameController(const Beans& beans);
    ~GameController() override;

    void postConstruct();

    /// Asks before a number is dialled. Gives the question, or null when there is none to ask.
    PopUp* call(const ContactsVO& vo, const std::optional<SearchData>& searchData = std::nullopt);

    void startBackgroudTasker();
    void stopBackgroudTasker();
    /// Takes a background task's report: a message time and a count joined by a comma, or "error".
    void backgroundTaskHandler(const QString& report);

private:
    bool errorMessageFunction(const Fault& errorMessage);
    void showMessage(const MessageBoxEvent& event);
    void showBusyProgress(const Event& event);
    void hideProgressView(const Event& event);

    void onTimerHandler() { getMsgListCollection(); }
    void getMsgListCollection();
    /// `poll` is its number, in the order sent.
    void roomCheck_ResultHander(quint64 poll, const amf::Value& detail);
    void playNotificationSound();
    void moveToFastestLine();

    Beans m_beans;
    TheModel& theModel;
    QSet<const QObject*> m_busy; // null stands for whoever gave no name
    Timer timer;
    int tryConnectionCount = 0;
};
