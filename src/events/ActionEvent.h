#pragma once

#include "platform/container/Event.h"

struct ActionEvent : Event {
    using Event::Event;

    /// Go to the screen whose id is on top of the back stack.
    static constexpr auto SHOW_SUBVIEW_ACTION = "show_subview_action";
    /// Show the model's current screen.
    static constexpr auto DO_CHANGE_ACTION = "do_change_action";
    static constexpr auto DO_CHECK_ACTION = "do_check_action";
    static constexpr auto DO_SETTING_ACTION = "do_setting_action";
    /// The poll has replaced the message list.
    static constexpr auto REFRESH_MSGNUM = "refresh_msgnum";
    /// Poll for messages now.
    static constexpr auto REFRESH_MSG = "REFRESH_MSG";
};
