/*
 * Names the textures that `slotsOf` chooses from and returns as a list of six, one for each slot
 * of a tile.
 */
#pragma once

#include "models/BoardRoom.h"

/// The theme's textures for a room's flags.
struct RoomStatusIcon {
    // Fills each slot for which no rule applies, so the list keeps its length and positions.
    static constexpr auto Default = "Bmd_default_Texture";
    static constexpr auto JD = "Bmd_jd_Texture";
    static constexpr auto JL = "Bmd_jl_Texture";
    // Replaces `JD` and `JL` when both apply.
    static constexpr auto JDJL = "Bmd_jdjl_Texture";
    static constexpr auto MESSAGE = "Bmd_ly_Texture";
    static constexpr auto SECRET = "Bmd_bm_Texture";
    // Slot 3 has this icon alone, for an occupied room with `isExceedLimit` set.
    static constexpr auto CX = "Bmd_cx_Texture";
    static constexpr auto Tuan = "Bmd_tuan_Texture";
    static constexpr auto ZD = "Bmd_zdcs_Texture";
    // For `reserType` 'P', where `ZD` is for 'D'. Both need an occupied room without `isLive`.
    static constexpr auto ZDZS = "Bmd_zdcs_Texture";
    static constexpr auto FREE = "Bmd_mian_Texture";
    static constexpr auto ZY = "Bmd_zy_Texture";
    static constexpr auto CB = "Bmd_cb_Texture";
    static constexpr auto VIP = "Bmd_vip_Texture";
    static constexpr auto HY = "Bmd_hy_Texture";
    static constexpr auto TMP = "Bmd_lst_Texture";
    static constexpr auto FOREIGN = "Bmd_wb_Texture";
    static constexpr auto LINK = "Bmd_lianfang_Texture";
    static constexpr auto JC = "Bmd_jc_Texture";

    /// What each of a tile's six slots shows.
    static QStringList slotsOf(const BoardRoom& room);
};
