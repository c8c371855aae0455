#pragma once

#include "Event.h"

#include <QObject>

/// The application's shared event line. Handlers run at once, in the order in which they subscribed.
class Dispatcher : public QObject {
    Q_OBJECT

public:
    void dispatch(const Event& event) { emit dispatched(event); }
    void dispatch(const QString& type) { dispatch(Event(type)); }

    /// The handler takes the event or nothing. The subscription lasts as long as its owner.
    template <typename Handler>
    void subscribe(const QString& type, const QObject* owner, Handler handler)
    {
        connect(this, &Dispatcher::dispatched, owner, [type, handler](const Event& event) {
            if (event.type != type)
                return;
            if constexpr (std::is_invocable_v<Handler>)
                handler();
            else
                handler(event);
        });
    }

signals:
    void dispatched(const Event& event);
};
