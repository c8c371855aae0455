#pragma once

#include "BaseEntity.h"

/// The group that a hotel belongs to.
struct HotelGroup : BaseEntity {
    RECORD(HotelGroup, BaseEntity);
    FIELD(double, id) = 0;
    FIELD(Text, code) = "";
    FIELD(Text, sta) = "0";
    FIELD(Text, audit) = "";
    FIELD(Text, descript) = "";
    FIELD(Text, descriptEn) = "";
    FIELD(Text, descriptShort);
    FIELD(Text, country) = "";
    FIELD(Text, city) = "";
    FIELD(Text, address1) = "";
    FIELD(Text, address2) = "";
    FIELD(Text, phone) = "";
    FIELD(Text, fax) = "";
    FIELD(Text, phoneRsv);
    FIELD(Text, website);
    FIELD(Text, email) = "";
    FIELD(Text, dns);
    FIELD(Text, remark);
    FIELD(std::optional<QByteArray>, logo);
    FIELD(Text, photo);
    FIELD(Text, htmlInfo);
    FIELD(int, listOrder) = 0;
    FIELD(Text, createUser) = "";
    FIELD(QDateTime, createDatetime);
    FIELD(Text, modifyUser) = "";
    FIELD(QDateTime, modifyDatetime);
    FIELD(Text, isSingle) = "F";
    FIELD(Text, appType);
};
