#include "ZiruVerFacadeDelegate.h"

#include "entity/Account.h"
#include "entity/AccountArticle.h"
#include "entity/RepairBase.h"
#include "entity/RoomCheck.h"
#include "models/TheData.h"
#include "models/TheModel.h"
#include "util/UserManager.h"

ZiruVerFacadeDelegate::ZiruVerFacadeDelegate(ResultCallback result, FaultCallback fault)
    : Delegate("ziruVerFacadeService", std::move(result), std::move(fault))
{}

RequestHandle ZiruVerFacadeDelegate::callByGeneration(const QString& operation, amf::List arguments) const
{
    if (TheData::getInstance().isNewService)
        return callNewService(operation, std::move(arguments));
    return call(operation, std::move(arguments));
}

RequestHandle ZiruVerFacadeDelegate::callNewService(const QString& operation, amf::List arguments) const
{
    arguments.insert(arguments.begin(), {UserManager::getHotelGroupId(), UserManager::getHotelId()});
    return call(operation + '2', std::move(arguments));
}

RequestHandle ZiruVerFacadeDelegate::findRealTimeRoomSta(const Text& paramsUp, const amf::List& array,
                                                         double updateTime, const Text& str,
                                                         const RoomStaQueryDto& roomStaQueryDto, int width,
                                                         int rWidth, int height, int rheight, int pag,
                                                         const Text& isBuilding, const Text& isColumn,
                                                         double hotelGroupId, double hotelId) const
{
    return call("findRealTimeRoomSta",
                {paramsUp, amf::Value::array(array), updateTime, str, amf::toValue(roomStaQueryDto), width,
                 rWidth, height, rheight, pag, isBuilding, isColumn, hotelGroupId, hotelId});
}

RequestHandle ZiruVerFacadeDelegate::findRealTimeRoomSta(const TheModel& theModel) const
{
    const RoomStaClass scheme = theModel.roomStaClass.value_or(RoomStaClass());
    return findRealTimeRoomSta("1", {}, 0, "", theModel.roomQuery(), 0, scheme.width, 0, scheme.height, 0,
                               scheme.isBuilding, scheme.isColumn, UserManager::getHotelGroupId(),
                               UserManager::getHotelId());
}

RequestHandle ZiruVerFacadeDelegate::findRealTimeRoomStaByRoomNo(const Text& rmno, double hotelGroupId,
                                                                 double hotelId) const
{
    return call("findRealTimeRoomStaByRmno", {rmno, hotelGroupId, hotelId});
}

RequestHandle ZiruVerFacadeDelegate::findRoomToopTipByRoomNo(const Text& rmno, double hotelGroupId,
                                                             double hotelId) const
{
    return call("findRoomToopTipByRoomNo", {rmno, hotelGroupId, hotelId});
}

RequestHandle ZiruVerFacadeDelegate::selectIsTrue(const Text& setValue, double hotelGroupId,
                                                  double hotelId) const
{
    return call("selectIsTrue", {setValue, hotelGroupId, hotelId});
}

RequestHandle ZiruVerFacadeDelegate::updateRoomSta(const Text& roomNoStr, const Text& sta) const
{
    return callByGeneration("updateRoomSta", {roomNoStr, sta});
}

RequestHandle ZiruVerFacadeDelegate::saveRoomStaOS(const Text& roomNoStr, const QDateTime& beginDate,
                                                   const QDateTime& endDate, const Text& sta,
                                                   const Text& reason, const Text& remark) const
{
    return callByGeneration("saveRoomStaOS", {roomNoStr, beginDate, endDate, sta, reason, remark});
}

RequestHandle ZiruVerFacadeDelegate::updateRoomStaOSForCancel(const Text& roomNoStr, const Text& sta) const
{
    return callByGeneration("updateRoomStaOSForCancel", {roomNoStr, sta, ""});
}

RequestHandle ZiruVerFacadeDelegate::saveRoomStaTMP(bool updates, const Text& roomNoStr, const Text& cause,
                                                    const Text& remark) const
{
    return callByGeneration("saveRoomStaTMP", {updates, roomNoStr, cause, remark});
}

RequestHandle ZiruVerFacadeDelegate::updateRoomStaTMPForCancel(const Text& roomNoStr, const Text& sta,
                                                               const Text& depts) const
{
    return callByGeneration("updateRoomStaTMPForCancel", {roomNoStr, sta, depts});
}

RequestHandle ZiruVerFacadeDelegate::saveRepairBase(const RepairBase& entity, int type) const
{
    return callByGeneration("saveRepairBase", {amf::toValue(entity), type});
}

RequestHandle ZiruVerFacadeDelegate::saveRepairBaseWithRmnoStr(const Text& rmnoStr, const RepairBase& entity,
                                                               int type, double hotelGroupId,
                                                               double hotelId) const
{
    return call("saveRepairBase", {rmnoStr, amf::toValue(entity), type, hotelGroupId, hotelId});
}

RequestHandle ZiruVerFacadeDelegate::findRoomStaClassDtoByRoomNo(const Text& roomNo, double hotelGroupId,
                                                                 double hotelId) const
{
    return call("findRoomStaClassDtoByRoomNo", {roomNo, hotelGroupId, hotelId});
}

RequestHandle ZiruVerFacadeDelegate::findMasterById(double masterBaseId) const
{
    return callByGeneration("findMasterById", {masterBaseId});
}

RequestHandle ZiruVerFacadeDelegate::saveAccountArticle(const Account& account,
                                                        const QList<AccountArticle>& list) const
{
    return callByGeneration("saveAccountArticle", {amf::toValue(account), amf::toValue(list)});
}

RequestHandle ZiruVerFacadeDelegate::updateRentalForZiruVer(double hotelGroupId, double hotelId,
                                                            double entityId, const Text& sta) const
{
    return call("updateRentalForZiruVer", {hotelGroupId, hotelId, entityId, sta});
}

RequestHandle ZiruVerFacadeDelegate::findRoomCheckReportInfoDtoBySearchDtoForPhone(
    const Text& rsvClass, const Text& sta, const Text& createDatetime,
    const std::optional<RoomCheckQueryDto>& roomCheckQueryDto) const
{
    return callByGeneration("findRoomCheckReportInfoDtoBySearchDtoForPhone",
                            {rsvClass, sta, createDatetime, amf::toValue(roomCheckQueryDto)});
}

RequestHandle ZiruVerFacadeDelegate::addRoomCheck(const QList<RoomCheck>& array) const
{
    return callByGeneration("addRoomCheck", {amf::toValue(array)});
}

RequestHandle ZiruVerFacadeDelegate::updateRoomCheck(const QList<RoomCheck>& array) const
{
    return callByGeneration("updateRoomCheck", {amf::toValue(array)});
}

RequestHandle ZiruVerFacadeDelegate::updateReceiveForPhone(double hotelGroupId, double hotelId,
                                                           double entityId, const Text& receiveUser,
                                                           const Text& remark) const
{
    return call("updateReceiveForPhone", {hotelGroupId, hotelId, entityId, receiveUser, remark});
}

RequestHandle ZiruVerFacadeDelegate::updateQroomClearByIds(const QStringList& ids) const
{
    return callByGeneration("updateQroomClearByIds",
                            {amf::Value::collection(amf::List(ids.begin(), ids.end()))});
}

RequestHandle ZiruVerFacadeDelegate::findSysOptionByCatalogItem(const Text& catalog, const Text& item) const
{
    return callByGeneration("findSysOptionByCatalogItem", {catalog, item});
}

RequestHandle ZiruVerFacadeDelegate::testService(const Text& catalog, const Text& item) const
{
    return callNewService("findSysOptionByCatalogItem", {catalog, item});
}

RequestHandle ZiruVerFacadeDelegate::saveOrUpdateZiruVerTags(double hotelGroupId, double hotelId,
                                                             const Text& regType, const Text& clientId,
                                                             const Text& tags, const Text& stationCode,
                                                             const Text& isClear, const Text& isRing,
                                                             const Text& isVibrate) const
{
    return call("saveOrUpdateZiruVerTags",
                {hotelGroupId, hotelId, regType, clientId, tags, stationCode, isClear, isRing, isVibrate});
}
