#pragma once

#include "Delegate.h"

struct WorkStation;

/// The workstation's description.
class WorkStationStatusFacadeDelegate : public Delegate {
public:
    WorkStationStatusFacadeDelegate(ResultCallback result, FaultCallback fault);

    RequestHandle updateWorkStation(const WorkStation& workStation) const;
    /// Updates the workstation that is logged in.
    RequestHandle describeOwnWorkStation(const Text& descript) const;
    RequestHandle updateWorkStationDescript(const Text& workstationId, const Text& descript,
                                            const Text& descriptEn = {}, const Text& principal = {},
                                            const Text& phone = {}) const;
    RequestHandle findRoomCheckReportInfoDtoBySql(const Text& rsvClass = {}, const Text& sta = {},
                                                  const Text& createDatetime = {}) const;
};
