#pragma once

#include "platform/container/BackKey.h"
#include "platform/container/Dialog.h"

/// An alert that holds the back key until it is answered.
class TheAlert : public Alert {
public:
    TheAlert(BackKey& backKey, QString text, QString title, Buttons buttons)
        : Alert(std::move(text), std::move(title), std::move(buttons))
    {
        backKey.hold(this);
    }
};
