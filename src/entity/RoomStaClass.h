#pragma once

#include "OperationInfo.h"

/// The hotel's scheme for the room board. Colours are numbers written as text; an empty name means the usual
/// one.
struct RoomStaClass : OperationInfo {
    RECORD(RoomStaClass, OperationInfo);
    FIELD(Text, roomStaName);
    FIELD(Text, isFloor);
    FIELD(Text, cleanBottom);
    FIELD(Text, cleanTop);
    FIELD(Text, dirtyTop);
    FIELD(Text, dirtyBottom);
    FIELD(Text, inCleanRoomTop);
    FIELD(Text, inCleanRoomBottom);
    FIELD(Text, inDirtyTop);
    FIELD(Text, inDirtyBottom);
    FIELD(Text, maintenanceTop);
    FIELD(Text, maintenanceBottom);
    FIELD(Text, lockTop);
    FIELD(Text, lockBottom);
    FIELD(Text, selectTop);
    FIELD(Text, selectBottom);
    FIELD(Text, inSelectTop);
    FIELD(Text, inSelectBottom);
    FIELD(int, width) = 0;
    FIELD(int, height) = 0;
    FIELD(Text, rLblColor);
    FIELD(Text, lLblColor);
    FIELD(Text, selectColor);
    FIELD(Text, isBuilding);
    FIELD(Text, isName);
    FIELD(Text, orderBySql);
    FIELD(Text, orderByColumn);
    FIELD(Text, isColumn);
    FIELD(Text, ctrlBelong);
    FIELD(Text, cleanName);
    FIELD(Text, dirtyName);
    FIELD(Text, inCleanName);
    FIELD(Text, inDirtyName);
    FIELD(Text, maintenanceName);
    FIELD(Text, lockName);
    FIELD(Text, selectName);
    FIELD(Text, backgroundColor);
    FIELD(Text, lLblSize) = "12";
    FIELD(Text, rLblSize) = "12";
    FIELD(Text, extraFlag) = "111111111111111111111111111111";
};
