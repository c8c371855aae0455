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
        showEntries(RoomAction::setBtnRoomCheckEnable(theModel.curRoomCheckInfoDto));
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
    m_page.forState = actions;
    if (m_page.forFolio)
        showEntries(actions + *m_page.forFolio);
}

void RoomScreenMediator::folioAnswered(const QList<RoomAction>& actions)
{
    m_page.forFolio = actions;
    if (m_page.forState)
        showEntries(*m_page.forState + actions);
}

void RoomScreenMediator::showEntries(const QList<RoomAction>& entries)
{
    // The rows come all at once, in one order, so that a thumb that knows this room finds each where it was
    // the last time, whichever answer came first: "检查房" sends without asking.
    m_page.reservedRows = int(entries.size());
    emit changed();
    m_listData.reset(entries);
}
