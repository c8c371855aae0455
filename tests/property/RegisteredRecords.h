#pragma once

#include "dto/LoginAppDto.h"
#include "dto/RealTimeRoomStaPag.h"
#include "dto/RoomCheckQueryDto.h"
#include "dto/RoomStaQueryDto.h"
#include "dto/RoomToopTip.h"
#include "dto/UserDto.h"
#include "entity/Account.h"
#include "entity/AccountArticle.h"
#include "entity/CodeArticle.h"
#include "entity/CodeTransaction.h"
#include "entity/RepairBase.h"
#include "entity/RoomCheck.h"
#include "entity/RoomStaClass.h"
#include "entity/SysOption.h"

/// Types as a list.
template <typename... Records>
struct RecordTypes {
    static constexpr std::size_t count = sizeof...(Records);
};

/// Every record that a reply may bring, as the client registers them.
using RegisteredRecords =
    RecordTypes<LoginAppDto, UserDto, App, HotelGroup, WorkStation, User, Hotel, SysOption, RoomStaClass,
                RoomStaQueryDto, RealTimeRoomStaPag, RealTimeRoomSta, CodeArticle, RoomToopTip, RepairBase,
                Account, CodeTransaction, AccountArticle, RoomCheck, RoomCheckQueryDto>;
