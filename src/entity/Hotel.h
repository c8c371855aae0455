#pragma once

#include "BaseEntity.h"

/// The hotel that was logged into. Its client type and version decide which edition runs.
struct Hotel : BaseEntity {
    RECORD(Hotel, BaseEntity);
    FIELD(double, hotelGroupId) = 0;
    FIELD(double, id) = 0;
    FIELD(Text, code) = "";
    FIELD(Text, sta) = "0";
    FIELD(Text, audit) = "0";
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
    FIELD(Text, provinceCode);
    FIELD(Text, cityCode);
    FIELD(Text, districtCode);
    FIELD(Text, townCode);
    FIELD(Text, shoppingDistrictCode);
    FIELD(Text, scenicSpotCode);
    FIELD(Text, bookListOrder);
    FIELD(Text, startLevelCode);
    FIELD(Text, brandCode);
    FIELD(Text, score) = "5.0";
    FIELD(Text, categoryCode);
    FIELD(Text, manageType);
    FIELD(Text, mapHtml);
    FIELD(Text, pairPic);
    FIELD(Text, appType);
    FIELD(Text, onlineCheck);
    FIELD(Text, clientType);
    FIELD(Text, clientVersion);
};
