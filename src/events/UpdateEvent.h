#pragma once

#include "platform/container/Event.h"

struct UpdateEvent : Event {
    using Event::Event;

    static constexpr auto CHECK_RESULT = "checkResult";
    static constexpr auto CHECK_FAULT = "checkFault";
    static constexpr auto PROGRESS = "progress";
    /// The package has been saved.
    static constexpr auto DOWNLOAD_RESULT = "downloadResult";
    static constexpr auto DOWNLAOD_FAULT = "downloadFault";

    /// With CHECK_RESULT: there is a newer version.
    bool available = false;
    /// With PROGRESS: from 0 to 100.
    int progressValue = 0;
};
