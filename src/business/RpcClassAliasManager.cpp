/*
 * Fills in the class names that typed AMF records carry on the wire. RpcClassAliasManager::init
 * assigns one amf::classAlias variable for each record type, and those variables are shared by the
 * whole program. It should run before any code reads them; running it again merely assigns the
 * same names.
 */
#include "RpcClassAliasManager.h"

#include "dto/LoginAppDto.h"
#include "dto/RealTimeRoomStaPag.h"
#include "dto/RoomCheckQueryDto.h"
#include "dto/RoomStaQueryDto.h"
#include "dto/RoomToopTip.h"
#include "dto/UserDto.h"
#include "entity/Account.h"
#include "entity/AccountArticle.h"
#include "entity/App.h"
#include "entity/CodeArticle.h"
#include "entity/CodeTransaction.h"
#include "entity/Hotel.h"
#include "entity/HotelGroup.h"
#include "entity/RealTimeRoomSta.h"
#include "entity/RepairBase.h"
#include "entity/RoomCheck.h"
#include "entity/RoomStaClass.h"
#include "entity/SysOption.h"
#include "entity/User.h"
#include "entity/WorkStation.h"

// The assignments do not depend on each other, so their order is free. A record type added to the
// protocol needs its header above and a line here.
void RpcClassAliasManager::init()
{
    amf::classAlias<LoginAppDto> = "com.velmora.dto.LoginAppDto";
    amf::classAlias<UserDto> = "com.velmora.dto.UserDto";
    amf::classAlias<App> = "com.velmora.entity.App";
    amf::classAlias<HotelGroup> = "com.velmora.entity.HotelGroup";
    amf::classAlias<WorkStation> = "com.velmora.entity.WorkStation";
    amf::classAlias<User> = "com.velmora.entity.User";
    amf::classAlias<Hotel> = "com.velmora.entity.Hotel";
    amf::classAlias<SysOption> = "com.velmora.entity.SysOption";
    amf::classAlias<RoomStaClass> = "com.velmora.entity.RoomStaClass";
    amf::classAlias<RoomStaQueryDto> = "com.velmora.dto.RoomStaQueryDto";
    // The text has to match the server's class name letter for letter, odd spelling included.
    // Renaming the C++ type leaves the text as it is.
    amf::classAlias<RealTimeRoomStaPag> = "com.velmora.dto.RealTimeRoomStaPag";
    amf::classAlias<RealTimeRoomSta> = "com.velmora.entity.RealTimeRoomSta";
    amf::classAlias<CodeArticle> = "com.velmora.entity.CodeArticle";
    amf::classAlias<RoomToopTip> = "com.velmora.dto.RoomToopTip";
    amf::classAlias<RepairBase> = "com.velmora.entity.RepairBase";
    amf::classAlias<Account> = "com.velmora.entity.Account";
    amf::classAlias<CodeTransaction> = "com.velmora.entity.CodeTransaction";
    amf::classAlias<AccountArticle> = "com.velmora.entity.AccountArticle";
    amf::classAlias<RoomCheck> = "com.velmora.entity.RoomCheck";
    amf::classAlias<RoomCheckQueryDto> = "com.velmora.dto.RoomCheckQueryDto";
}
