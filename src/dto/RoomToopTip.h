#pragma once

#include "platform/amf/Record.h"

/// The detail of one room.
struct RoomToopTip {
    RECORD(RoomToopTip, amf::NoBase);
    FIELD(Rows, lrif); // its guests
    FIELD(Rows, lrid); // its state periods
    FIELD(Text, roomType);
    FIELD(Text, remark);
    FIELD(Text, feature);
};
