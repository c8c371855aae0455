#pragma once

#include "Http.h"
#include "simulator/Call.h"
#include "simulator/hotel/Fault.h"

#include <functional>

namespace sim {

/// A request that has been read but not yet acted on, with the ways in which it can be answered.
struct Exchange {
    Call call;
    /// Does what the request asks. Good only until the request's handler returns.
    std::function<HttpReply()> book;
    std::function<HttpReply(const amf::Value&)> answer = [](const amf::Value& result) {
        return HttpReply{.body = result.toBytes().value_or(result.toString().toUtf8())};
    };
    std::function<HttpReply(const Fault&)> refuse = [](const Fault& fault) {
        return HttpReply{.status = 500, .body = fault.detail.str().toUtf8()};
    };
    /// Set when the request opened an HTTP session.
    QByteArray cookie;
};

} // namespace sim
