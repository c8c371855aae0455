#pragma once

#include "Exchange.h"
#include "WebContext.h"

namespace sim {

/// The remoting endpoint: the ping that opens a channel, and the calls to the facades.
Exchange broker(WebContext& context, const HttpRequest& request);

} // namespace sim
