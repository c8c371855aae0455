#pragma once

#include "platform/amf/Text.h"

/// The two addresses that a login reports. Neither is read from the hardware, so neither changes with the
/// network.
class AppMonitor {
public:
    static void start(const QString& storageFolder);

    /// The device id.
    static inline Text macAddress;
    /// A placeholder.
    static inline Text ipAddress;
};
