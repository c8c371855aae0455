#pragma once

#include "OperationInfo.h"

/// A repair order for rooms or for a device.
struct RepairBase : OperationInfo {
    RECORD(RepairBase, OperationInfo);
    FIELD(Text, sta);
    FIELD(Text, dept);
    FIELD(Text, deptDescript);
    FIELD(Text, rmno);
    FIELD(Text, reason);
    FIELD(Text, reasonDescript);
    FIELD(Text, code);
    FIELD(Text, remark);
    FIELD(Text, reporter);
    FIELD(Text, reUser);
    FIELD(QDateTime, reDatetime);
    FIELD(Text, repairer); // "ZiruVerSms" asks for a text message
    FIELD(Text, rremark);
    FIELD(Text, material);
    FIELD(Text, ruser);
    FIELD(QDateTime, rdatetime);
    FIELD(Text, inspector);
    FIELD(Text, iremark);
    FIELD(Text, iuser);
    FIELD(Text, isUrgent);
    FIELD(QDateTime, idatetime);
    FIELD(Text, clxCode);
    FIELD(Text, cremark);
    FIELD(QDateTime, sdatetime);
    FIELD(QDateTime, edatetime);
    FIELD(Text, isRmstaChange); // "O" out of order, "S" locked, "N" none, "Z" and "K" temporary states
    FIELD(Text, isRoom);
    FIELD(Text, phone);
};
