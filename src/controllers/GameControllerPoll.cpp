/*
 * Polls for messages, plays a sound when their number grows, and looks for a faster line when the
 * background task reports an error. The timer, the refresh event and the background report all
 * lead to getMsgListCollection, which numbers its calls so that late answers can be told from new
 * ones. The time of the last message is read from the settings at the start and written back at
 * the stop and with each newer report.
 */
#include "GameController.h"

#include "ShareObjectController.h"
#include "business/ServiceLocator.h"
#include "business/delegates/ZiruVerFacadeDelegate.h"
#include "events/ActionEvent.h"
#include "util/LoginManager.h"
#include "util/ServerUrlUtil.h"

void GameController::getMsgListCollection()
{
    // While a hotel is loading, the workstation's scope is not known yet, and other floors' messages would
    // ring.
    if (theModel.isNoMessageEdition() || theModel.hotelCode.isNone())
        return;

    // Nobody asked for this call, so its faults must neither show nor log anybody out.
    ZiruVerFacadeDelegate delegate(
        std::bind_front(&GameController::roomCheck_ResultHander, this, ++theModel.messagesAsked), {});
    delegate.useErrorMessageFunction = false;
    delegate.lane = HttpRequest::Lane::Background;
    delegate.findRoomCheckReportInfoDtoBySearchDtoForPhone({}, "S", {}, theModel.messageQuery());
}

void GameController::roomCheck_ResultHander(quint64 poll, const amf::Value& detail)
{
    // An older answer would also make the next poll chime a second time for the message it took away.
    if (!theModel.takeMessages(poll, detail.items(), MessageItem::Remark::AsSent))
        return;
    // Going from 3 messages to 4 plays the sound, and going from 4 to 3 does not. The old count
    // must be compared before the next line replaces it.
    if (theModel.messageList.size() > theModel.messageCount)
        playNotificationSound();
    theModel.messageCount = int(theModel.messageList.size());
    m_beans.dispatcher.dispatch(ActionEvent::REFRESH_MSGNUM);
}

void GameController::playNotificationSound()
{
    m_beans.device.playSound("assets/sound.mp3");
}

void GameController::startBackgroudTasker()
{
    if (!theModel.isNoMessageEdition())
        theModel.lastAsyncTime = m_beans.soController.lastAsyncTime();
}

void GameController::stopBackgroudTasker()
{
    m_beans.soController.setLastAsyncTime(theModel.lastAsyncTime);
}

void GameController::backgroundTaskHandler(const QString& report)
{
    if (report == "error")
        return moveToFastestLine();

    const double time = numbers::fromText(report.section(',', 0, 0));
    const double count = numbers::fromText(report.section(',', 1, 1));
    const bool isNewer = time > theModel.lastAsyncTime;
    if (isNewer) {
        theModel.lastAsyncTime = time;
        m_beans.soController.setLastAsyncTime(time);
    }
    // With 100 stored and two messages held, "120,2" stores 120 and polls, "100,3" polls because
    // of the count, and "100,2" does nothing. A count that is NaN is ignored.
    if (isNewer || (!std::isnan(count) && count != double(theModel.messageList.size())))
        getMsgListCollection();
}

void GameController::moveToFastestLine()
{
    constexpr int mostTries = 5;
    const auto hotel = m_beans.soController.findHotel(theModel.hotelCode);
    if (!hotel || tryConnectionCount >= mostTries)
        return;
    // Each search counts, whether or not it finds a line, and after five of them further error
    // reports change nothing.
    ++tryConnectionCount;

    ServiceLocator& locator = ServiceLocator::getInstance();
    const auto move = [this, &locator, login = locator.loginNumber()](const QString& url, double speed) {
        // The answer may come after the login has ended or another has begun, and its line must
        // not be given to that one. A speed of zero or less leaves the line as it is.
        if (speed <= 0 || login != locator.loginNumber())
            return;
        LoginManager::getInstance().setUrl(url);
        m_beans.soController.setHotelFastUrl(theModel.hotelCode, url);
        locator.defaultEndpoint = ServerUrlUtil::endpoint(url, theModel.hotelContext);
    };
    (new ServerUrlUtil(this))->getFastSpeedUrl(hotel->url.str(), move);
}
