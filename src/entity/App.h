#pragma once

#include "BaseEntity.h"

/// This application's entry on the hotel server.
struct App : BaseEntity {
    RECORD(App, BaseEntity);
    FIELD(double, id) = 0;
    FIELD(Text, code) = "";
    FIELD(Text, descript) = "";
    FIELD(Text, descriptEn) = "";
    FIELD(Text, appType) = "HOTEL";
    FIELD(Text, remark);
    FIELD(Text, exeName) = "";
    FIELD(Text, isHalt) = "F";
    FIELD(int, listOrder) = 0;
    FIELD(Text, createUser) = "";
    FIELD(QDateTime, createDatetime);
    FIELD(Text, modifyUser) = "";
    FIELD(QDateTime, modifyDatetime);
};
