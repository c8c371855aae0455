#pragma once

#include "OperationInfo.h"

/// One out-of-order or lock change, as the form gathers it. It never travels as a record.
struct RoomStaChg : OperationInfo {
    RECORD(RoomStaChg, OperationInfo);
    FIELD(Text, billNo);
    FIELD(Text, billSta);
    FIELD(Text, rmnoId);
    FIELD(Text, rmno);
    FIELD(Text, chgType); // "OOO" out of order, "OS" locked, "N" none
    FIELD(Text, chgSta);
    FIELD(QDateTime, dateBegin);
    FIELD(QDateTime, dateEnd);
    FIELD(Text, reason);
    FIELD(Text, remark);
    FIELD(Text, doneUser);
    FIELD(QDateTime, doneDatetime);
    FIELD(Text, cxlUser);
    FIELD(QDateTime, cxlDatetime);
};
