#include "BackKey.h"

#include <QKeyEvent>

void BackKey::subscribe(QObject* owner, Priority priority, std::function<void()> handler)
{
    std::erase_if(m_subscriptions, [](const Subscription& old) { return !old.owner; });
    m_subscriptions.push_back({owner, priority, std::move(handler)});
}

void BackKey::hold(QObject* owner)
{
    subscribe(owner, Priority::Hold, [] {});
}

bool BackKey::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Back && key->key() != Qt::Key_Escape)
        return false;

    // Android ends the application when either half of a press goes unanswered.
    event->accept();
    if (event->type() == QEvent::KeyPress && !key->isAutoRepeat())
        press();
    return true;
}

void BackKey::press()
{
    const Subscription* taker = nullptr;
    for (const Subscription& subscription : m_subscriptions) {
        if (subscription.owner && (!taker || subscription.priority >= taker->priority))
            taker = &subscription;
    }
    if (taker)
        std::function<void()>(taker->handler)(); // a copy, since the handler may subscribe others
}
