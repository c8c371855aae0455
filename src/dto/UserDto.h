#pragma once

#include "entity/App.h"
#include "entity/BaseEntity.h"
#include "entity/Hotel.h"
#include "entity/HotelGroup.h"
#include "entity/User.h"
#include "entity/WorkStation.h"

/// The login record. Its JSON text accompanies every later call.
struct UserDto : BaseEntity {
    RECORD(UserDto, BaseEntity);
    FIELD(std::optional<User>, user);
    FIELD(std::optional<WorkStation>, workStation);
    FIELD(std::optional<Hotel>, hotel);
    FIELD(std::optional<HotelGroup>, hotelGroup);
    FIELD(std::optional<App>, app);
    FIELD(Text, authCode); // the user's permission codes, separated by commas
    FIELD(QDateTime, currentDate);
    FIELD(Text, loginType);
    FIELD(QDateTime, loginTimeClient);
    FIELD(QDateTime, loginTimeAppServer);
    FIELD(Text, idle);
    FIELD(Text, version);
    FIELD(QDateTime, bizDate);
    FIELD(Text, alert);
    FIELD(Text, buildingStr);
};
