#include "RoomScreenMediator.h"

#include "RoomTexts.h"
#include "util/UserManager.h"

namespace {

constexpr auto stateLookupFailed = "查询实时房态失败";
constexpr auto folioLookupFailed = "查找登记单失败";

} // namespace

RoomScreenMediator::RoomScreenMediator(const Beans& beans)
    : Mediator(beans)
    , m_pickers(showing, {.rooms = [this] { return theModel.currentRoomNo(); },
                          .delegate = [this] { return stateChange(); }})
{}

void RoomScreenMediator::viewAdded()
{
    m_page.title = theModel.currentRoomNo();
    if (theModel.isRoomCheck) {
        m_page.info = roomTexts::getRoomCheckInfo(theModel.curRoomCheckInfoDto);
        m_page.waiting = RoomAction::setBtnRoomCheckEnable(theModel.curRoomCheckInfoDto);
        showEntries();
    } else {
        getData();
    }
    emit changed();
}

void RoomScreenMediator::viewRemoved()
{
    m_page = {};
    m_listData.reset();
}

void RoomScreenMediator::getData()
{
    using Self = RoomScreenMediator;
    const QString rmno = theModel.currentRoomNo();
    const double group = UserManager::getHotelGroupId();
    const double hotel = UserManager::getHotelId();
    m_page.awaitsState = true;
    m_page.awaitsFolio = true;

    // A failure is reported even after the user has moved on, but by then the room and the folio are
    // another's.
    const auto tipFailed = [this](const Fault&) { showing.showError("查询详细房态失败"); };
    showing
        .call<ZiruVerFacadeDelegate>(
            {.result = std::bind_front(&Self::findRoomToopTipByRoomNo_ResultHandler, this),
             .fault = tipFailed,
             .lateFault = tipFailed})
        .findRoomToopTipByRoomNo(rmno, group, hotel);

    call<ZiruVerFacadeDelegate>(&Self::findRealRoomSta_ResultHander, &Self::findRealRoomSta_FaultHander,
                                {.taken = [this](const Fault&) { stateAnswered(); },
                                 .lateFault = [this](const Fault&) { showing.showError(stateLookupFailed); }})
        .findRealTimeRoomStaByRoomNo(rmno, group, hotel);

    call<ZiruVerFacadeDelegate>(
        &Self::findMaster_ResultHander, &Self::findMaster_FaultHander,
        {.taken = [this](const Fault&) { folioAnswered(); },
         .lateFault = [this](const Fault& fault) { showing.showFault(fault, folioLookupFailed); }})
        .findRoomStaClassDtoByRoomNo(rmno, group, hotel);
}

void RoomScreenMediator::findRoomToopTipByRoomNo_ResultHandler(const amf::Value& detail)
{
    const auto tip = amf::toRecord<RoomToopTip>(detail);
    if (!tip)
        return;
    m_page.title = theModel.currentRoomNo() + ' ' + tip->roomType.str();
    m_page.info = roomTexts::getGuestInfoStaInI(*tip);
    emit changed();
}

void RoomScreenMediator::findRealRoomSta_ResultHander(const amf::Value& detail)
{
    const auto room = amf::toRecord<RealTimeRoomSta>(detail);
    if (!room || room->rmno.isEmpty())
        return findRealRoomSta_FaultHander({});
    theModel.curRealTimeRoomSta = room;
    stateAnswered(RoomAction::forState(*room));
}

void RoomScreenMediator::findRealRoomSta_FaultHander(const Fault&)
{
    showing.showError(stateLookupFailed);
    stateAnswered();
}

void RoomScreenMediator::findMaster_ResultHander(const amf::Value& detail)
{
    for (const Row& folio : detail.items()) {
        if (folio["sta"] == "I") {
            theModel.mainMasterId = folio["id"].toString();
            return folioAnswered(RoomAction::forFolio(theModel.isNoMessageEdition()));
        }
    }
    theModel.mainMasterId = "";
    folioAnswered();
}

void RoomScreenMediator::findMaster_FaultHander(const Fault& detail)
{
    theModel.mainMasterId = "";
    showing.showFault(detail, folioLookupFailed);
    folioAnswered();
}

void RoomScreenMediator::stateAnswered(const QList<RoomAction>& actions)
{
    m_page.awaitsState = false;
    m_page.waiting += actions;
    showEntries();
}

void RoomScreenMediator::folioAnswered(const QList<RoomAction>& actions)
{
    m_page.awaitsFolio = false;
    m_page.waiting += actions;
    showEntries();
}

void RoomScreenMediator::showEntries()
{
    if (m_page.awaitsFolio || m_page.waiting.isEmpty())
        return;
    // A list that grew from the foot of the page would push "检查房", which asks nothing, under a finger that
    // was on its way to another row.
    if (m_page.reservedRows == 0)
        m_page.reservedRows =
            int(m_page.waiting.size()) + (m_page.awaitsState ? RoomAction::mostForState : 0);
    emit changed();
    for (const RoomAction& action : std::exchange(m_page.waiting, {}))
        m_listData.insert(m_listData.rowCount(), action);
}
