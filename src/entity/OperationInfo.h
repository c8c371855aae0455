#pragma once

#include "EntityInfo.h"

/// Who made a record and who changed it last.
struct OperationInfo : EntityInfo {
    RECORD(OperationInfo, EntityInfo);
    FIELD(Text, createUser) = "";
    FIELD(QDateTime, createDatetime);
    FIELD(Text, modifyUser) = "";
    FIELD(QDateTime, modifyDatetime);
};
