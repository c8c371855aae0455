#pragma once

#include "Delegate.h"
#include "dto/RoomCheckQueryDto.h"

struct Account;
struct AccountArticle;
struct RepairBase;
struct RoomCheck;
struct RoomStaQueryDto;
struct TheModel;

/// Rooms, repairs, folios, room checks and options. A `roomNoStr` is one room number, or several that are
/// each followed by a comma.
class ZiruVerFacadeDelegate : public Delegate {
public:
    ZiruVerFacadeDelegate(ResultCallback result, FaultCallback fault);

    RequestHandle findRealTimeRoomSta(const Text& paramsUp, const amf::List& array, double updateTime,
                                      const Text& str, const RoomStaQueryDto& roomStaQueryDto, int width,
                                      int rWidth, int height, int rheight, int pag, const Text& isBuilding,
                                      const Text& isColumn, double hotelGroupId, double hotelId) const;
    /// All rooms that the workstation may see, in the order of the hotel's scheme.
    RequestHandle findRealTimeRoomSta(const TheModel& theModel) const;
    RequestHandle findRealTimeRoomStaByRoomNo(const Text& rmno, double hotelGroupId, double hotelId) const;
    RequestHandle findRoomToopTipByRoomNo(const Text& rmno, double hotelGroupId, double hotelId) const;
    /// The board's scheme of that name.
    RequestHandle selectIsTrue(const Text& setValue, double hotelGroupId, double hotelId) const;

    RequestHandle updateRoomSta(const Text& roomNoStr, const Text& sta) const;
    RequestHandle saveRoomStaOS(const Text& roomNoStr, const QDateTime& beginDate, const QDateTime& endDate,
                                const Text& sta, const Text& reason, const Text& remark) const;
    RequestHandle updateRoomStaOSForCancel(const Text& roomNoStr, const Text& sta) const;
    RequestHandle saveRoomStaTMP(bool updates, const Text& roomNoStr, const Text& cause,
                                 const Text& remark) const;
    RequestHandle updateRoomStaTMPForCancel(const Text& roomNoStr, const Text& sta, const Text& depts) const;
    RequestHandle saveRepairBase(const RepairBase& entity, int type) const;
    RequestHandle saveRepairBaseWithRmnoStr(const Text& rmnoStr, const RepairBase& entity, int type,
                                            double hotelGroupId, double hotelId) const;

    /// The room's folios.
    RequestHandle findRoomStaClassDtoByRoomNo(const Text& roomNo, double hotelGroupId, double hotelId) const;
    RequestHandle findMasterById(double masterBaseId) const;
    RequestHandle saveAccountArticle(const Account& account, const QList<AccountArticle>& list) const;
    RequestHandle updateRentalForZiruVer(double hotelGroupId, double hotelId, double entityId,
                                         const Text& sta) const;

    RequestHandle findRoomCheckReportInfoDtoBySearchDtoForPhone(
        const Text& rsvClass = {}, const Text& sta = {}, const Text& createDatetime = {},
        const std::optional<RoomCheckQueryDto>& roomCheckQueryDto = {}) const;
    RequestHandle addRoomCheck(const QList<RoomCheck>& array) const;
    RequestHandle updateRoomCheck(const QList<RoomCheck>& array) const;
    RequestHandle updateReceiveForPhone(double hotelGroupId, double hotelId, double entityId,
                                        const Text& receiveUser, const Text& remark) const;
    RequestHandle updateQroomClearByIds(const QStringList& ids) const;

    RequestHandle findSysOptionByCatalogItem(const Text& catalog, const Text& item) const;
    /// Only a server of the new generation answers this without a fault.
    RequestHandle testService(const Text& catalog, const Text& item) const;
    RequestHandle saveOrUpdateZiruVerTags(double hotelGroupId, double hotelId, const Text& regType,
                                          const Text& clientId, const Text& tags, const Text& stationCode,
                                          const Text& isClear, const Text& isRing,
                                          const Text& isVibrate) const;

private:
    RequestHandle callByGeneration(const QString& operation, amf::List arguments) const;
    RequestHandle callNewService(const QString& operation, amf::List arguments) const;
};
