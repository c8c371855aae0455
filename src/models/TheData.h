#pragma once

#include "platform/container/Singleton.h"

class TheData : public Singleton<TheData> {
public:
    /// The server is of the generation whose operations end in "2" and take the hotel's ids first.
    bool isNewService = false;
};
