#pragma once

#include "OperationInfo.h"

/// This device as the hotel server knows it.
struct WorkStation : OperationInfo {
    RECORD(WorkStation, OperationInfo);
    FIELD(Text, code) = "";
    FIELD(Text, descript) = "";
    FIELD(Text, descriptEn) = "";
    FIELD(Text, principal);
    FIELD(Text, phone);
    FIELD(Text, appCodes);
    FIELD(Text, appCodesMustRun);
    FIELD(Text, loginUsers);
    FIELD(Text, notifyUsers);
    FIELD(Text, mac) = "";
    FIELD(Text, computerInfo);
    FIELD(Text, feecode);
    FIELD(Text, isHalt) = "F";
    FIELD(int, listOrder) = 0;
    FIELD(Text, codeType);
    FIELD(Text, groupCode);
    FIELD(Text, isGroup);
};
