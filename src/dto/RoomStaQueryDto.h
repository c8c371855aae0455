#pragma once

#include "entity/BaseEntity.h"

/// The filter of the board query.
struct RoomStaQueryDto : BaseEntity {
    RECORD(RoomStaQueryDto, BaseEntity);
    FIELD(Text, filterDefine);
    FIELD(Text, building);
    FIELD(Text, floor);
    FIELD(Text, rmtype);
    FIELD(Text, feature);
    FIELD(Text, startRoomNo);
    FIELD(Text, rmnoStr);
    FIELD(Text, orderBySql);
    FIELD(Text, orderByColumn);
};
