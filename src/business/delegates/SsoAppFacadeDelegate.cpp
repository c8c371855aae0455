#include "SsoAppFacadeDelegate.h"

#include "business/ServiceLocator.h"
#include "constant/BizExceptionConstant.h"
#include "constant/LoginConstant.h"
#include "dto/LoginAppDto.h"
#include "util/AppMonitor.h"
#include "util/DateUtils.h"
#include "util/UserManager.h"

namespace {

QUrl loginCenterBeside(QString endpoint)
{
    const QLatin1StringView broker("messagebroker/amf");
    if (const qsizetype at = endpoint.indexOf(broker); at >= 0)
        endpoint.replace(at, broker.size(), "loginCenter");
    return QUrl(endpoint);
}

QByteArray formEncoded(std::initializer_list<std::pair<QByteArray, Text>> fields)
{
    QByteArrayList pairs;
    for (const auto& [name, value] : fields)
        pairs.append(name + '=' + QUrl::toPercentEncoding(value.str()));
    return pairs.join('&');
}

QString refusalIn(const QString& reply)
{
    using Code = BizExceptionConstant;
    static const QHash<QString, QString> refusals{
        {Code::INVALID_PARAM, "抱歉，权限不足，无法进入系统，请联系系统管理员！"},
        {Code::USER_HALT, "用户禁止使用电脑！"},
        {Code::USER_LOCK_TIME, "用户使用期限已满，无法使用应用！"},
        {Code::USER_LOCK_L2, "用户处于锁定状态，无法使用应用！"},
        {Code::USER_LOCK_L1, "用户处于维护状态，无法使用应用！"},
        {Code::NO_HOTEL_CODE, "酒店代码不存在，请联系软件提供商！"},
        {Code::NO_GROUP_CODE, "集团代码不存在，请联系软件提供商！"},
        {Code::WRONG_PASSWORD, "用户名或密码错误！"},
        {Code::NO_USER, "用户不存在！"},
        {Code::INVALID_TOKEN, "登录出错，请重新登录！"},
        {Code::NO_AUTH, "用户权限不足，请联系系统管理员！"},
        {Code::INVALID_MACHINE, "该工作站未注册，不允许登录此应用！"},
    };

    QHash<QString, QString> said;
    for (const QString& piece : reply.split(';')) {
        if (piece.contains('='))
            said.insert(piece.section('=', 0, 0), piece.section('=', 1, 1));
    }
    const QString code = said.value("faultCode");
    if (code == Code::INVALID_PARAM && !said.value("faultDetail").trimmed().isEmpty())
        return said.value("faultDetail");
    return refusals.value(code, said.value("faultString"));
}

} // namespace

SsoAppFacadeDelegate::SsoAppFacadeDelegate(ResultCallback result, FaultCallback fault)
    : Delegate("ssoAppFacadeService", std::move(result), std::move(fault))
{}

void SsoAppFacadeDelegate::loginApp(const Text& appCode, const Text& usercode, const Text& password,
                                    const Text& hotelOrHotelGroupCode, const Text& loginType,
                                    const Text& clientType)
{
    _appCode = appCode;
    _hotelOrHotelGroupCode = hotelOrHotelGroupCode;
    _loginType = loginType;
    _clientType = clientType;
    ServiceLocator::getInstance().beginLogin();
    loginCenter(usercode, password);
}

void SsoAppFacadeDelegate::loginCenter(const Text& userCode, const Text& password) const
{
    ServiceLocator& locator = ServiceLocator::getInstance();
    const HttpRequest request{.url = loginCenterBeside(locator.defaultEndpoint),
                              .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                              .body = formEncoded({{"userName", userCode},
                                                   {"password", password},
                                                   {"typeCode", _hotelOrHotelGroupCode},
                                                   {"type", _loginType}})};
    locator.http().send(request,
                        [self = *this, &locator, login = locator.loginNumber()](const HttpReply& reply) {
                            if (login != locator.loginNumber())
                                return;
                            if (reply.isOk())
                                self.loginComplete(QString::fromUtf8(reply.body));
                            else
                                self.dispatchFault(Fault::fromText(LoginConstant::LOGIN_CENTER_UNREACHABLE));
                        });
}

void SsoAppFacadeDelegate::loginComplete(const QString& reply) const
{
    if (reply.contains(';') || reply.startsWith("faultCode="))
        return dispatchFault(Fault::fromText(refusalIn(reply)));
    UserManager::setToken(reply);
    loginAppById();
}

void SsoAppFacadeDelegate::loginAppById() const
{
    const QString deviceId = AppMonitor::macAddress.isEmpty() ? "000000000000" : AppMonitor::macAddress.str();
    AppMonitor::macAddress = QString(deviceId).remove('-').remove('.').remove(':');
    AppMonitor::ipAddress = AppMonitor::ipAddress.str();
    const QDateTime runTime = UserManager::getRunTimeClient();

    LoginAppDto login;
    login.token = UserManager::getToken();
    login.mac = AppMonitor::macAddress;
    login.computerName = "";
    login.ip = AppMonitor::ipAddress;
    login.loginType = _loginType;
    login.loginTypeCode = _hotelOrHotelGroupCode;
    login.loginTimeClient = DateUtils::localTime();
    login.runTimeClient = runTime.isValid() ? runTime : DateUtils::localTime();
    login.clientType = _clientType;
    if (login.token.isNone())
        return dispatchFault(Fault::fromText("token不存在，需要重新登录"));
    send(service().call("loginAppById", {amf::toValue(login), _appCode}));
}
