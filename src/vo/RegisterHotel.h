#pragma once

#include "platform/amf/Text.h"

/// A hotel that is registered on this device.
struct RegisterHotel {
    Text code;
    Text descript;
    Text province;
    Text city;
    /// One server line, or several joined by commas.
    Text url;
    Text kespContext = "kesp";
};
