#pragma once

#include "OperationInfo.h"

/// A unit price, which holds no more than two decimals whatever it is given.
class Price {
public:
    Price(double value = 0)
        : m_value(numbers::toCents(value) / 100)
    {}
    operator double() const { return m_value; }

    friend void assign(Price& field, const amf::Value& value, amf::Filling& filling)
    {
        double number = field;
        amf::assign(number, value, filling);
        field = number;
    }
    friend amf::Value toValue(Price price) { return price.m_value; }

private:
    double m_value;
};

/// A minibar article.
struct CodeArticle : OperationInfo {
    RECORD(CodeArticle, OperationInfo);
    FIELD(Text, code) = "";
    FIELD(Text, descript) = "";
    FIELD(Text, descriptEn) = "";
    FIELD(Price, price);
    FIELD(Text, taCode) = ""; // the charge code it is posted under
    FIELD(Text, remark);
    FIELD(Text, isHalt) = "F";
    FIELD(int, listOrder) = 0;
    FIELD(Text, codeType);
    FIELD(Text, groupCode);
    FIELD(Text, isGroup);
    FIELD(Text, unit);
    FIELD(Text, storeConsumption) = "F";
    FIELD(Text, srvType); // service charge: "1" a fixed amount per unit, "2" a rate of the amount
    FIELD(double, srvMon) = numbers::NaN;
};
