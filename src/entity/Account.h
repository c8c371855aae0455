#pragma once

#include "OperationInfo.h"

/// The posting of one minibar sale under one charge code.
struct Account : OperationInfo {
    RECORD(Account, OperationInfo);
    FIELD(Text, accnt); // the folio
    FIELD(Text, subaccnt);
    FIELD(Text, number);
    FIELD(Text, inumber);
    FIELD(Text, moduCode) = "";
    FIELD(QDateTime, bizDate);
    FIELD(QDateTime, genDate);
    FIELD(Text, taCode) = "";
    FIELD(Text, articleCode) = "";
    FIELD(Text, arrangeCode) = "";
    FIELD(Text, quantity) = "0";
    FIELD(Text, charge) = "0";
    FIELD(Text, chargeBase) = "0";
    FIELD(Text, chargeDsc) = "0";
    FIELD(Text, chargeSrv) = "0";
    FIELD(Text, chargeTax) = "0";
    FIELD(Text, chargeOth) = "0";
    FIELD(Text, packageUse) = "0";
    FIELD(Text, packageLimit) = "0";
    FIELD(Text, packageRate) = "0";
    FIELD(Text, pay) = "0";
    FIELD(Text, balance) = "0";
    FIELD(Text, cashier);
    FIELD(Text, actFlag) = "";
    FIELD(Text, acceptBank) = "";
    FIELD(Text, market) = "";
    FIELD(Text, reason) = "";
    FIELD(Text, transFlag);
    FIELD(Text, transAccnt);
    FIELD(Text, transSubaccnt);
    FIELD(Text, taDescript) = "";
    FIELD(Text, taDescriptEn) = "";
    FIELD(Text, taNo) = "";
    FIELD(Text, taRemark) = "";
    FIELD(Text, rmno) = "";
    FIELD(Text, grpAccnt);
    FIELD(Text, rmpostMode) = "";
    FIELD(Text, closeFlag) = "";
    FIELD(Text, closeId);
    FIELD(Text, splitFlag) = "";
    FIELD(Text, splitUser) = "";
    FIELD(QDateTime, splitDatetime);
    FIELD(Text, splitCashier);
    FIELD(Text, mode1) = "";
    FIELD(Text, pkgNumber);
    FIELD(Text, cardId);
    FIELD(Text, cardNo);
};
