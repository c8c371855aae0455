#pragma once

#include "HttpCall.h"
#include "platform/amf/Value.h"

/// What a call ended in: an acknowledgement, or a fault message from the server or from this client.
struct Answer {
    bool isFault = false;
    amf::Value message;
    /// Made by this client, for a call that brought no answer of the server's.
    bool isLocal = false;
};

/// The handle of one call. Its responders are told exactly once, and never before the call has returned.
struct AsyncToken {
    using Responder = std::function<void(const AsyncToken&, const Answer&)>;

    QString endpoint;
    amf::Value message;
    HttpRequest::Lane lane = HttpRequest::Lane::Foreground;
    /// On the scale of `Clock::elapsed`.
    Clock::Duration deadline{};
    std::vector<Responder> responders;

    void answer(const Answer& answer)
    {
        for (const Responder& responder : std::exchange(responders, {}))
            responder(*this, answer);
    }
};

/// Empty for a call that was refused.
using RequestHandle = std::shared_ptr<AsyncToken>;
