#pragma once

#include "BaseEntity.h"

/// A record's identity within a hotel group and a hotel.
struct EntityInfo : BaseEntity {
    RECORD(EntityInfo, BaseEntity);
    FIELD(double, id) = numbers::NaN;
    FIELD(double, hotelGroupId) = numbers::NaN;
    FIELD(double, hotelId) = numbers::NaN;

    bool isNew() const { return !(id > 0); }
};
