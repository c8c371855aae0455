#pragma once

#include "entity/BaseEntity.h"

/// The second step of a login, which trades the login centre's token for the login record.
struct LoginAppDto : BaseEntity {
    RECORD(LoginAppDto, BaseEntity);
    FIELD(Text, token);
    FIELD(Text, mac);
    FIELD(Text, computerName);
    FIELD(Text, ip);
    FIELD(Text, appType);
    FIELD(Text, loginType);
    FIELD(Text, loginTypeCode);
    FIELD(QDateTime, loginTimeClient);
    FIELD(QDateTime, runTimeClient);
    FIELD(Text, clientType);
};
