#pragma once

#include "Delegate.h"

/// Lists of plain rows. Filters and queries run on the server as they stand: build them with util/SqlText.h.
class FCommonFacadedelegate : public Delegate {
public:
    FCommonFacadedelegate(ResultCallback result, FaultCallback fault);

    RequestHandle listBySyslistMeta(double hotelGroupId, double hotelId, const Text& sysListMetaCode,
                                    const Text& filterSql = {}) const;
    RequestHandle listBySql(const Text& sql) const;
};
