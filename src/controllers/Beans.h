#pragma once

#include "models/TheModel.h"
#include "platform/container/Dispatcher.h"
#include "platform/container/ViewManager.h"
#include "platform/device/Device.h"

class GameController;
class ShareObjectController;

/// The objects that live for the whole run, as they are handed to controllers, commands and mediators.
struct Beans {
    Dispatcher& dispatcher;
    ViewManager& viewManager;
    Device& device;
    TheModel& theModel;
    ShareObjectController& soController;
    GameController& gameController;
};
