#pragma once

#include "dto/RealTimeRoomStaPag.h"

/// The board reply of the broker, read by the plainest careful reader: none unless it is such a reply.
std::optional<RealTimeRoomStaPag> readBoardFloor(QByteArrayView reply);
