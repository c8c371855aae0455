#pragma once

#include "entity/App.h"
#include "entity/Hotel.h"
#include "entity/HotelGroup.h"
#include "entity/User.h"
#include "entity/WorkStation.h"

/// What `UserManager` holds of the login.
struct UserManagerContainer {
    /// False until the first token is set.
    bool isFormal = false;
    bool isGroup = false;
    /// The permission text split at its commas, built on first use.
    std::optional<QStringList> authArray;
    Text token;
    std::optional<App> app;
    std::optional<WorkStation> workStation;
    Text userAuthCodeString;
    std::optional<User> user;
    std::optional<HotelGroup> hotelGroup;
    Text buildingStr;
    QDateTime loginTimeAppServer;
    QDateTime loginTimeClient;
    QDateTime runTimeClient;
    Text loginType;
    std::optional<Hotel> hotel;
};
