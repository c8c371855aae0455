#pragma once

#include "models/TheModel.h"

/// Which rooms belong under which tab of the board.
namespace roomFilters {

using Test = std::function<bool(const BoardRoom&)>;

/// An unknown code passes no room.
Test roomsFilterFun(const QString& code);

/// Puts into each filter's label its name and, on a second line, how many rooms pass it.
void count(HotelData& hotel);

} // namespace roomFilters
