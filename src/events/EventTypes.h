#pragma once

struct EventTypes {
    static constexpr auto LOGIN_COMMAND = "login_command";
    static constexpr auto LOGOUT_COMMAND = "logout_command";
    // These two may carry a QObject that stands for whoever is busy; nobody else can then hide the overlay.
    static constexpr auto SHOW_PROGRESS_VIEW = "showProgressView";
    static constexpr auto HIDE_PROGRESS_VIEW = "hideProgressView";
};
