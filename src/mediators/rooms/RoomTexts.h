#pragma once

#include "dto/RoomToopTip.h"
#include "models/MessageItem.h"

/// What the room screen says about its room. A value that the server leaves out is blank.
namespace roomTexts {

/// The guests in house, then the room's state periods.
QString getGuestInfoStaInI(const RoomToopTip& tip);
QString getRoomCheckInfo(const RoomCheckInfo& row);

} // namespace roomTexts
