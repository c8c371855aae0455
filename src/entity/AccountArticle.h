#pragma once

#include "OperationInfo.h"

/// One article of a posting.
struct AccountArticle : OperationInfo {
    RECORD(AccountArticle, OperationInfo);
    FIELD(Text, articleCode);
    FIELD(Text, articleDescript);
    FIELD(Text, quantity);
    FIELD(Text, price);
    FIELD(Text, charge);
    FIELD(Text, remark);
    FIELD(Text, taNo);
    FIELD(Text, accnt);
    FIELD(Text, rmno);
    FIELD(Text, cashier);
    FIELD(QDateTime, bizDate);
    FIELD(Text, moduCode);
    FIELD(Text, chargeDsc);
    FIELD(Text, chargeSrv);
    FIELD(QDateTime, genDate);
};
