#pragma once

#include "Exchange.h"
#include "WebContext.h"

namespace sim {

/// The first step of a login: a form with account and password, answered by a token or by a refusal.
Exchange loginCentre(WebContext& context, const HttpRequest& request);

} // namespace sim
