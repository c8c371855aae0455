#include "FCommonFacadedelegate.h"

FCommonFacadedelegate::FCommonFacadedelegate(ResultCallback result, FaultCallback fault)
    : Delegate("fCommonFacadeService", std::move(result), std::move(fault))
{}

RequestHandle FCommonFacadedelegate::listBySyslistMeta(double hotelGroupId, double hotelId,
                                                       const Text& sysListMetaCode,
                                                       const Text& filterSql) const
{
    return call("listBySyslistMeta", {hotelGroupId, hotelId, sysListMetaCode, filterSql});
}

RequestHandle FCommonFacadedelegate::listBySql(const Text& sql) const
{
    return call("listBySql", {sql});
}
