#pragma once

#include "platform/amf/Text.h"

struct ScreenVO {
    /// The id of the screen to show next.
    Text toScreen;
};
