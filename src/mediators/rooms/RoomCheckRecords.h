#pragma once

#include "entity/RoomCheck.h"
#include "models/MessageItem.h"

/// What the room-check steps send, signed by the user and dated by the server's clock.
namespace roomChecks {

inline constexpr auto NEW = "0";
inline constexpr auto ANSWERED = "1";
inline constexpr auto DONE = "9";

/// Moves a message to that state, and says who answered it.
RoomCheck getRoomCheckList(const RoomCheckInfo& row, const QString& flagSta);
/// Ends a room check with the row's `remarkAnswer`. Whoever answered it first stays on record.
RoomCheck updateRoomCheckSta(const RoomCheckInfo& row);
/// Asks housekeeping to check an occupied room.
RoomCheck activeCheckRecord(const Text& rmno, const Text& accnt);

} // namespace roomChecks
