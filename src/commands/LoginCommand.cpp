/*
 * Takes a login from the check of the loaded hotel to the main view as a chain of calls, in which
 * the callback of one call sends the next. The path runs from the probe over the scheme option,
 * the scheme and the workstation's scope to the rooms, and what each step finds is kept in the
 * shared model. A hotel that is already loaded skips the chain. Some failures let the chain go on
 * with less data, while those given to stopWith end the login with a message. The code lists are
 * asked for once the rooms are in, and the view does not wait for them.
 */
#include "LoginCommand.h"

#include "business/ServiceLocator.h"
#include "business/delegates/FCommonFacadedelegate.h"
#include "business/delegates/ZiruVerFacadeDelegate.h"
#include "controllers/GameController.h"
#include "controllers/ShareObjectController.h"
#include "dto/RealTimeRoomStaPag.h"
#include "entity/SysOption.h"
#include "events/EventTypes.h"
#include "events/MessageBoxEvent.h"
#include "models/TheData.h"
#include "util/LoginManager.h"
#include "util/ServerUrlUtil.h"
#include "util/SqlText.h"
#include "util/UserManager.h"

namespace {

QString contextLoggedInto()
{
    return ServerUrlUtil::contextOf(ServiceLocator::getInstance().defaultEndpoint);
}

/// A step that the global fault hook cuts off leaves the login screen up, and nothing may poll behind that.
template <typename D>
D forStep(const Delegate::ResultCallback& result, const Delegate::FaultCallback& fault)
{
    D delegate(result, fault);
    delegate.takenCallback = [](const Fault&) { ServiceLocator::getInstance().endLogin(); };
    return delegate;
}

} // namespace

LoginCommand::LoginCommand(const Beans& beans)
    : m_beans(beans)
    , theModel(beans.theModel)
{}

void LoginCommand::execute() const
{
    if (isHotelLoaded())
        return openMainView();
    theModel.clearHotelData();
    probeGeneration();
}

// The same hotel code under another context counts as a different hotel, and a single list still
// waiting for its answer is enough to load everything again.
bool LoginCommand::isHotelLoaded() const
{
    return theModel.hotelCode == LoginManager::getInstance().hotelCode
           && theModel.hotelContext == contextLoggedInto() && theModel.unansweredLists == 0;
}

void LoginCommand::probeGeneration() const
{
    // Both outcomes lead on to the same step: a fault is an answer here too, and merely sets the
    // flag to false.
    forStep<ZiruVerFacadeDelegate>([*this](const amf::Value&) { loadSchemeOption(true); },
                                   [*this](const Fault&) { loadSchemeOption(false); })
        .testService("house", "rmmap_box_mode");
}

void LoginCommand::loadSchemeOption(bool isNewService) const
{
    TheData::getInstance().isNewService = isNewService;
    forStep<ZiruVerFacadeDelegate>(then(&LoginCommand::schemeOptionArrived), stopWith("房态方案获取失败(1)"))
        .findSysOptionByCatalogItem("house", "rmmap_box_mode");
}

void LoginCommand::schemeOptionArrived(const amf::Value& reply) const
{
    const auto option = amf::toRecord<SysOption>(reply);
    // Without an option there is no value to select by, so the second call is skipped and the next
    // step gets an empty reply.
    if (!option)
        return schemeArrived({});
    forStep<ZiruVerFacadeDelegate>(then(&LoginCommand::schemeArrived), stopWith("房态方案获取失败(2)"))
        .selectIsTrue(option->setValue, UserManager::getHotelGroupId(), UserManager::getHotelId());
}

void LoginCommand::schemeArrived(const amf::Value& reply) const
{
    theModel.roomStaClass = amf::toRecord<RoomStaClass>(reply);
    // A missing scheme is reported but does not stop the login, and the scope is still asked for.
    if (!theModel.roomStaClass)
        m_beans.dispatcher.dispatch(MessageBoxEvent(MessageBoxEvent::ERROR, "房态方案获取失败(3)"));

    forStep<FCommonFacadedelegate>(then(&LoginCommand::scopeArrived),
                                   [*this](const Fault&) { scopeArrived({}); })
        .listBySyslistMeta(UserManager::getHotelGroupId(), UserManager::getHotelId(), "workStationConrol",
                           sql::equals("station_code", UserManager::getWorkStationCode().str()));
}

void LoginCommand::scopeArrived(const amf::Value& reply) const
{
    const Row scope = reply.items().empty() ? Row() : reply.items().front();
    const QString type = scope["catalog"].toString();
    const QString value = scope["setValue"].toString();
    // One half without the other is no limit: a row with a catalog but an empty setValue clears
    // both fields. They are written before the model is handed to the room query.
    const bool isLimited = !type.isEmpty() && !value.isEmpty();
    theModel.workStationControlType = isLimited ? type : "";
    theModel.workStationControlStr = isLimited ? value : "";

    forStep<ZiruVerFacadeDelegate>(then(&LoginCommand::roomsArrived), stopWith("酒店客房获取失败"))
        .findRealTimeRoomSta(theModel);
}

void LoginCommand::roomsArrived(const amf::Value& reply) const
{
    const auto page = amf::toRecord<RealTimeRoomStaPag>(reply);
    theModel.rooms = page ? BoardRoom::listOf(page->rooms()) : QList<BoardRoom>();
    // Written this late on purpose of order: isHotelLoaded compares both values with the current
    // login, and the message poll keeps still while the hotel code is none.
    theModel.hotelCode = LoginManager::getInstance().hotelCode;
    theModel.hotelContext = contextLoggedInto();

    ShareObjectController& settings = m_beans.soController;
    // If rmchkCo gives 1 and rmchkCi gives 0, the text is "1,0,1"; the last 1 is fixed.
    theModel.receiptMsgType = QString("%1,%2,1").arg(int(settings.rmchkCo())).arg(int(settings.rmchkCi()));
    getOtherData();
    setSearchData();
    openMainView();
}

void LoginCommand::openMainView() const
{
    m_beans.viewManager.setRootView("MainView");
    m_beans.gameController.startBackgroudTasker();
    m_beans.dispatcher.dispatch(EventTypes::HIDE_PROGRESS_VIEW);
}

Delegate::ResultCallback LoginCommand::then(Step step) const
{
    // The bound copy still refers to the same model and beans, so these must outlive every call
    // that is pending.
    return std::bind_front(step, *this);
}

Delegate::FaultCallback LoginCommand::stopWith(const QString& message) const
{
    return [*this, message](const Fault& fault) {
        ServiceLocator::getInstance().endLogin();
        m_beans.dispatcher.dispatch(EventTypes::HIDE_PROGRESS_VIEW);
        report(message)(fault);
    };
}

Delegate::FaultCallback LoginCommand::report(const QString& message) const
{
    return [&dispatcher = m_beans.dispatcher, message](const Fault&) {
        dispatcher.dispatch(MessageBoxEvent(MessageBoxEvent::FATAL, message));
    };
}
