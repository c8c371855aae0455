#pragma once

#include "OperationInfo.h"

/// One of the hotel's options. The defaults of two apostrophes are the server's own.
struct SysOption : OperationInfo {
    RECORD(SysOption, OperationInfo);
    FIELD(Text, catalog) = "";
    FIELD(Text, item) = "";
    FIELD(Text, setValue) = "''";
    FIELD(Text, defValue) = "''";
    FIELD(Text, isMod) = "F";
    FIELD(Text, licCode) = "''";
    FIELD(Text, descript) = "''";
    FIELD(Text, descriptEn) = "''";
    FIELD(Text, remark) = "''";
    FIELD(Text, isHalt) = "F";
    FIELD(int, listOrder) = 0;
    FIELD(Text, ctrlStr) = "10";
};
