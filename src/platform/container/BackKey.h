#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

/// Gives each press of the hardware back key, or of Escape on a desktop, to exactly one handler.
class BackKey : public QObject {
public:
    enum class Priority { Screen, DropDown, Hold };

    /// The handler of the highest priority takes the key; of equals, the newest. It lasts as long as its
    /// owner.
    void subscribe(QObject* owner, Priority priority, std::function<void()> handler);
    /// The key does nothing for as long as the owner lives.
    void hold(QObject* owner);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Subscription {
        QPointer<QObject> owner;
        Priority priority;
        std::function<void()> handler;
    };

    void press();

    std::vector<Subscription> m_subscriptions;
};
