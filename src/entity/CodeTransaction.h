#pragma once

#include "OperationInfo.h"

/// A charge or payment code.
struct CodeTransaction : OperationInfo {
    RECORD(CodeTransaction, OperationInfo);
    FIELD(Text, code);
    FIELD(Text, descript);
    FIELD(Text, descriptEn);
    FIELD(Text, moduCode) = "";
    FIELD(Text, codeTag) = "";
    FIELD(Text, commission) = "";
    FIELD(Text, creditLimit) = "";
    FIELD(Text, isNeedReason) = "";
    FIELD(Text, scene) = "";
    FIELD(Text, categoryCode) = "";
    FIELD(Text, appScope) = "";
    FIELD(Text, isRebate) = "";
    FIELD(Text, catDept) = "";
    FIELD(Text, catPosting) = "";
    FIELD(Text, catBal) = "";
    FIELD(Text, catSum) = "";
    FIELD(Text, catInv) = "";
    FIELD(Text, tailCode) = "";
    FIELD(Text, arrangeCode) = "";
    FIELD(Text, arAccnt) = "";
    FIELD(Text, extraCategroy1) = "";
    FIELD(Text, extraCategroy2) = "";
    FIELD(Text, extraCategroy3) = "";
    FIELD(Text, extraCategroy4) = "";
    FIELD(Text, isShow) = "";
    FIELD(Text, isHalt) = "";
    FIELD(Text, listOrder) = "";
    FIELD(Text, codeType) = "";
    FIELD(Text, groupCode) = "";
    FIELD(Text, isGroup) = "F";
};
