#pragma once

#include "entity/RoomStaClass.h"

class RoomStaClassUtil {
public:
    /// The name of a state filter: the scheme's own where it has one. The empty text for any other code.
    static QString getRoomStaIndexDes(const QString& index, const std::optional<RoomStaClass>& roomStaClass);
};
