/*
 * Ties each permission code to its wording and builds the sentence that refuses an action. The
 * permissions are constants of the struct itself, declared inside it and defined below it.
 */
#pragma once

#include <QString>

/// A permission that an action needs, with the words that refuse it.
struct Right {
    const char* code;
    const char* name;

    // RoomBoard gives "当前用户没有查看房态图权限，权限代码[rsv!map]". Both texts go in with one call, so a percent
    // sign in the first is not taken for a place to fill.
    QString refusal() const { return QString("当前用户没有%1，权限代码[%2]").arg(name, code); }

    // Declared as const and defined as constexpr further down, because Right is not yet a complete
    // type at this point.
    static const Right ChangeRoomState, OutOfOrder, FrontOfficeTemporary, HousekeepingTemporary,
        ReleaseFrontOfficeTemporary, ReleaseHousekeepingTemporary, DeviceRepair, RoomBoard, Minibar,
        RoomReport, FinishRoomReport, RoomCheck, FinishRoomCheck, RequestRoomCheck;
};

inline constexpr Right Right::ChangeRoomState{"rmsta!rmsta", "修改房态的权限"};
inline constexpr Right Right::OutOfOrder{"rmsta!ooo", "设置维修房的权限"};
inline constexpr Right Right::FrontOfficeTemporary{"rmsta!tmp!fo", "总台临时态设置权限"};
inline constexpr Right Right::HousekeepingTemporary{"rmsta!tmp!hsk", "客房临时态设置权限"};
// Shares its wording with the next one, so the code in brackets is what tells the two refusals
// apart.
inline constexpr Right Right::ReleaseFrontOfficeTemporary{"rmsta!tmp!clr!fo", "解除临时态的权限"};
inline constexpr Right Right::ReleaseHousekeepingTemporary{"rmsta!tmp!clr!hsk", "解除临时态的权限"};
inline constexpr Right Right::DeviceRepair{"ei_repair!base!add", "新建报修的权限"};
inline constexpr Right Right::RoomBoard{"rsv!map", "查看房态图权限"};
inline constexpr Right Right::Minibar{"act!postingarticle", "小商品入账权限"};
inline constexpr Right Right::RoomReport{"hs!repchk!open", "报房权限"};
inline constexpr Right Right::FinishRoomReport{"hs!repchk!openOver", "开毕权限"};
inline constexpr Right Right::RoomCheck{"hs!repchk!check", "查房权限"};
inline constexpr Right Right::FinishRoomCheck{"hs!repchk!checkOver", "查毕权限"};
inline constexpr Right Right::RequestRoomCheck{"hs!frontck", "允许报查房权限"};
