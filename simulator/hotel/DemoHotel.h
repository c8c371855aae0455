#pragma once

#include "Books.h"
#include "simulator/Options.h"

namespace sim {

inline constexpr int hotelGroupId = 2;
inline constexpr int hotelId = 9;

enum class Purpose { Live, Training };

/// New books that hold the demo hotel as it stands at the given time.
std::unique_ptr<Books> openDemoHotel(const Options& options, const QDateTime& now, Purpose purpose);

} // namespace sim
