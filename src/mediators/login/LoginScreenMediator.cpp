/*
 * Logs the user in to the remembered hotel over its fastest line. Opening the screen looks up the
 * hotel, takes its stored line or measures the lines, and fills in the remembered entries. A login
 * checks the entries, sets the endpoint and calls the server. Success fills the session and
 * dispatches LOGIN_COMMAND, while a timeout may measure the lines again and try once more. The
 * LoginManager behind remembered() is shared with the hotel list, which leaves the chosen code
 * there.
 */
#include "LoginScreenMediator.h"

#include "business/ServiceLocator.h"
#include "business/delegates/SsoAppFacadeDelegate.h"
#include "controllers/ShareObjectController.h"
#include "events/EventTypes.h"
#include "events/MessageBoxEvent.h"
#include "util/DateUtils.h"
#include "util/LoginManager.h"
#include "util/ServerUrlUtil.h"
#include "util/UserManager.h"

#include <QJsonDocument>

namespace {

LoginManager& remembered()
{
    return LoginManager::getInstance();
}

// Runs before LOGIN_COMMAND is dispatched, so that its handlers find the user, the hotel and the
// business date in place.
void takeIntoSession(const UserDto& login)
{
    UserManager::setUser(login.user);
    UserManager::setHotel(login.hotel);
    UserManager::setHotelGroup(login.hotelGroup);
    UserManager::setAuthCodeString(login.authCode);
    UserManager::setLoginType(login.loginType);
    UserManager::setWorkStation(login.workStation);
    UserManager::setLoginTimeClient(login.loginTimeClient);
    UserManager::setLoginTimeAppServer(login.loginTimeAppServer);
    UserManager::setApp(login.app);
    DateUtils::setBizDate(login.bizDate);
}

} // namespace

void LoginScreenMediator::viewAdded()
{
    ServiceLocator::getInstance().endLogin();
    showing.onBackKey([this] { showing.confirmExit(); });
    findHotel();
    prefill();
    // The secret store takes its time, and may answer after the screen is up.
    connect(&remembered(), &LoginManager::storedPasswordArrived, showing.lifetime(), [this] {
        // A late password is filled in only where it overwrites nothing: saving is on, the
        // password field is empty, and the name is still the remembered one.
        if (m_savePassword && m_password.isEmpty() && remembered().username() == m_username)
            prefill();
    });
}

void LoginScreenMediator::viewRemoved()
{
    m_password.clear();
    // The shared password falls back to the stored one, so a password that was typed but not
    // stored doesn't outlast the screen.
    remembered().password = remembered().storedPassword();
}

void LoginScreenMediator::findHotel()
{
    registerHotel = beans.soController.findHotel(remembered().hotelCode);
    if (!registerHotel)
        return;

    // Stands in until useLine() replaces it with a single line.
    remembered().setUrl(registerHotel->url);
    const bool isRazaduvu = registerHotel->kespContext == ServerUrlUtil::RAZADUVU;
    // The context is static and so is set both ways; otherwise one hotel's RAZADUVU would carry
    // over to the next hotel.
    ServerUrlUtil::kespContext = isRazaduvu ? ServerUrlUtil::RAZADUVU : ServerUrlUtil::KESP;
    // Picking a hotel in the list blanks its stored line, which leads to a new measurement here.
    // Otherwise the stored line is used at once.
    if (const QString fastest = beans.soController.getHotelFastUrl(registerHotel->code); !fastest.isEmpty())
        return useLine(fastest);

    showing.showBusy();
    measureLines([this](double) { showing.hideBusy(); });
}

void LoginScreenMediator::useLine(const QString& line)
{
    url = line;
    remembered().setUrl(line);
}

void LoginScreenMediator::measureLines(const std::function<void(double)>& then)
{
    auto* probe = new ServerUrlUtil(showing.lifetime());
    probe->getFastSpeedUrl(registerHotel->url.str(), [this, then](const QString& line, double speed) {
        // The line is taken over before then() runs, because a retry started from there builds its
        // endpoint from url.
        useLine(line);
        beans.soController.setHotelFastUrl(registerHotel->code, line);
        then(speed);
    });
}

void LoginScreenMediator::prefill()
{
    // isAuto can't stay set without both a name and a password.
    if (remembered().username().isEmpty() || remembered().password.isEmpty())
        remembered().isAuto = false;
    // One flag decides for both fields: unless it is KEEP_USER_AND_PWD, the name starts empty too.
    m_savePassword = remembered().keepSave == LoginManager::KEEP_USER_AND_PWD;
    m_username = m_savePassword ? remembered().username().str() : "";
    m_password = m_savePassword ? remembered().storedPassword().str() : "";
    emit changed();
}

void LoginScreenMediator::chkSavePwd_changeHander(bool isTicked)
{
    m_savePassword = isTicked;
    remembered().keepSave = isTicked ? LoginManager::KEEP_USER_AND_PWD : LoginManager::KEEP_NOTHING;
    emit changed();
}

void LoginScreenMediator::leaveForHotelList()
{
    if (!showing.isOn())
        return;
    leave();
    emit showHotelList();
}

void LoginScreenMediator::login(bool isTraining)
{
    const bool isBusy =
        !beans.viewManager.overlayViews().isEmpty(); // the overlay stops touches, but not Enter
    if (!showing.isOn() || isBusy || !check())
        return;
    isLoginTrian = isTraining;
    // Allows one retry for each login the user starts. Setting this in doLogin() instead would let
    // every failed retry start another.
    m_mayRetry = true;
    doLogin();
}

bool LoginScreenMediator::check()
{
    const auto refuse = [this](const char* reason) {
        showing.showMessage(MessageBoxEvent::WARN, reason);
        return false;
    };
    if (!registerHotel)
        return refuse("请先选择酒店");
    if (m_username.isEmpty())
        return refuse("帐号不能为空");
    // The name is remembered even if the password then turns out to be empty.
    remembered().setUsername(m_username);
    if (m_password.isEmpty())
        return refuse("密码不能为空");
    remembered().password = m_password;
    return true;
}

void LoginScreenMediator::doLogin()
{
    // Built anew for each attempt, since a retry may come with another url. Training replaces the
    // context for this endpoint only and leaves kespContext alone.
    ServiceLocator::getInstance().defaultEndpoint =
        ServerUrlUtil::endpoint(url, isLoginTrian ? ServerUrlUtil::TRAINING : ServerUrlUtil::kespContext);
    // Not this showing's own overlay: the loading chain takes it over.
    dispatcher.dispatch(EventTypes::SHOW_PROGRESS_VIEW);
    call<SsoAppFacadeDelegate>(&LoginScreenMediator::loginSuccessHandler,
                               &LoginScreenMediator::loginFailedHandler)
        .loginApp("1", remembered().username(), remembered().password, remembered().hotelCode,
                  LoginConstant::LOGIN_TYPE_HOTEL, LoginConstant::CLIENT_TYPE_DAVREN);
}

void LoginScreenMediator::loginSuccessHandler(const amf::Value& detail)
{
    const auto login = amf::toRecord<UserDto>(detail);
    // A reply that can't be read as a UserDto counts as a failure, and its own text, if it has
    // any, becomes the message.
    if (!login)
        return showLoginFaultError(detail.toText().isEmpty() ? Delegate::NO_RESULT : detail.toString());

    ServiceLocator::getInstance().session_invalid = false;
    ServiceLocator::getInstance().userDto = login;
    beans.soController.setLoginInfo(remembered().toString());
    remembered().keepPassword();
    takeIntoSession(*login);
    // The reply may come without a hotel. The client type and version are then emptied, not kept
    // from an earlier login.
    theModel.hotelClientType = login->hotel ? login->hotel->clientType : Text();
    theModel.hotelClientVersion = login->hotel ? login->hotel->clientVersion.str() : "";
    dispatcher.dispatch(EventTypes::LOGIN_COMMAND);
}

void LoginScreenMediator::loginFailedHandler(const Fault& detail)
{
    const QString message = detail.detailOr(detail.faultString.str());
    const bool isUnreachable = !detail.isErrorMessage && message == TheModel::requestTimeOutError;
    // A retry needs a timeout, a url with several lines separated by commas, and an unused
    // m_mayRetry. The exchange stands last, so the allowance is spent only when the other
    // conditions hold.
    if (!isUnreachable || !registerHotel->url.str().contains(',') || !std::exchange(m_mayRetry, false))
        return showLoginFaultError(message);

    showing.showMessage(MessageBoxEvent::FATAL, message + "正在尝试其他线路连接...");
    measureLines([this, message](double speed) {
        // If even the fastest line is below the minimum speed, the user gets the message of the
        // original failure.
        if (speed >= TheModel::defaultMinSpeed)
            doLogin();
        else
            showLoginFaultError(message);
    });
}

void LoginScreenMediator::showLoginFaultError(const QString& errorMsg)
{
    // A login that is given up ends here, so this is where the progress view opened by doLogin()
    // is taken down.
    dispatcher.dispatch(EventTypes::HIDE_PROGRESS_VIEW);
    showing.showMessage(MessageBoxEvent::FATAL, errorMsg.trimmed().isEmpty() ? "登录失败" : errorMsg);
}

void LoginScreenMediator::uuidReplyHandler(const QByteArray& reply) const
{
    const QJsonDocument json = QJsonDocument::fromJson(reply);
    // A reply that isn't a JSON object gives an undefined code, which doesn't equal 0, so the
    // stored id stays as it was.
    if (json["code"] == 0)
        LocalStore(beans.device.storageFolder(), "room").setValue("uuid", json["data"]);
}
