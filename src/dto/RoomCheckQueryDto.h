#pragma once

#include "entity/BaseEntity.h"

/// The filter of the message query.
struct RoomCheckQueryDto : BaseEntity {
    RECORD(RoomCheckQueryDto, BaseEntity);
    FIELD(Text, building);
    FIELD(Text, floor);
    FIELD(Text, rmtype);
    FIELD(Text, rmnoStr);
    FIELD(Text, checkType); // the kinds wanted, such as "1,0,1"
};
