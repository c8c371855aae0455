#include "WorkStationStatusFacadeDelegate.h"

#include "util/UserManager.h"

WorkStationStatusFacadeDelegate::WorkStationStatusFacadeDelegate(ResultCallback result, FaultCallback fault)
    : Delegate("workStationStatusFacadeService", std::move(result), std::move(fault))
{}

RequestHandle WorkStationStatusFacadeDelegate::updateWorkStation(const WorkStation& workStation) const
{
    return call("updateWorkStationDescript", {amf::toValue(workStation)});
}

RequestHandle WorkStationStatusFacadeDelegate::describeOwnWorkStation(const Text& descript) const
{
    WorkStation workStation;
    workStation.id = UserManager::getWorkStationId();
    workStation.hotelGroupId = UserManager::getHotelGroupId();
    workStation.hotelId = UserManager::getHotelId();
    workStation.descript = descript;
    return updateWorkStation(workStation);
}

RequestHandle WorkStationStatusFacadeDelegate::updateWorkStationDescript(const Text& workstationId,
                                                                         const Text& descript,
                                                                         const Text& descriptEn,
                                                                         const Text& principal,
                                                                         const Text& phone) const
{
    return call("updateWorkStationDescript", {workstationId, descript, descriptEn, principal, phone});
}

RequestHandle
WorkStationStatusFacadeDelegate::findRoomCheckReportInfoDtoBySql(const Text& rsvClass, const Text& sta,
                                                                 const Text& createDatetime) const
{
    return call("findRoomCheckReportInfoDtoBySql", {rsvClass, sta, createDatetime});
}
