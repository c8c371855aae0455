#pragma once

#include "platform/container/Event.h"

/// A message to the user. It stays open whatever becomes of the screen that raised it.
struct MessageBoxEvent : Event {
    static constexpr auto SHOW_MESSAGE = "SHOW_MESSAGE";

    static constexpr int FATAL = 1000;
    static constexpr int ERROR = 8;
    /// Never shown.
    static constexpr int WARN = 6;
    static constexpr int INFO = 4;
    static constexpr int DEBUG = 2;

    MessageBoxEvent(int level, const QString& text, std::function<void()> closeHandler = {})
        : Event(SHOW_MESSAGE, text)
        , level(level)
        , closeHandler(std::move(closeHandler))
    {}

    int level;
    std::function<void()> closeHandler;
};
