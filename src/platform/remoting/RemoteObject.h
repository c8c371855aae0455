#pragma once

#include "Channel.h"

/// The operations of one destination behind one channel.
struct RemoteObject {
    QString destination;
    /// Sent with every call.
    amf::Members headers;
    std::shared_ptr<Channel> channelSet;
    std::chrono::seconds requestTimeout{};

    /// Told of every call as it is made, and of every answer before the call's own responder.
    std::function<void(const AsyncToken&)> invoked;
    AsyncToken::Responder answered;

    RequestHandle call(const QString& operation, amf::List arguments,
                       HttpRequest::Lane lane = HttpRequest::Lane::Foreground) const;
};
