#pragma once

#include "OperationInfo.h"

/// A request, an answer or a completion in the room-check workflow.
struct RoomCheck : OperationInfo {
    RECORD(RoomCheck, OperationInfo);
    FIELD(Text, checkType); // "CI" report, "CO" and "CO2" check, "QR" quick room, "MB" message
    FIELD(Text, stationId);
    FIELD(Text, rmno);
    FIELD(Text, accnt);
    FIELD(Text, sta); // "0" new, "1" answered, "9" done
    FIELD(Text, remarkAsk);
    FIELD(Text, remarkAnswer);
    FIELD(Text, answerUser);
    FIELD(QDateTime, answerDatetime);
    FIELD(Text, doneUser);
    FIELD(QDateTime, doneDatetime);
    FIELD(QDateTime, createDatetime2);
};
