#pragma once

#include "OperationInfo.h"

/// A member of staff.
struct User : OperationInfo {
    RECORD(User, OperationInfo);
    FIELD(double, saveId) = numbers::NaN;
    FIELD(double, deptId) = numbers::NaN;
    FIELD(Text, code);
    FIELD(Text, cardno);
    FIELD(int, cashier) = 0;
    FIELD(Text, name);
    FIELD(Text, nameEn);
    FIELD(Text, password);
    FIELD(Text, deptCode);
    FIELD(Text, job);
    FIELD(QDateTime, lockDate);
    FIELD(Text, language);
    FIELD(Text, phone);
    FIELD(QDateTime, birth);
    FIELD(Text, lockStatus);
    FIELD(Text, isFuncSpecial);
    FIELD(QDateTime, loginDate);
    FIELD(Text, mobile);
    FIELD(Text, sex);
    FIELD(Text, bb);
    FIELD(Text, country);
    FIELD(double, cacheId) = numbers::NaN;
    FIELD(Text, isHalt);
    FIELD(int, listOrder) = 0;
    FIELD(Text, extraFlag) = "00000000000000000000";
    FIELD(Text, email);
    FIELD(Text, authPassword);
};
