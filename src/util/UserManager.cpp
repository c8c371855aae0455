/*
 * Holds the login record of the process and answers questions about identity and rights from it.
 * setToken() makes the login formal; until then the readers here turn to the test identity, in
 * which the group flag selects some of the values. The rights are split once and cached in
 * authArray, so the setters that change their source drop the cache and getAuthCodeArray()
 * rebuilds it at the next question.
 */
#include "UserManager.h"

#include "BuildSettings.h"
#include "DateUtils.h"
#include "StringUtils.h"
#include "constant/LoginConstant.h"

#include <QJsonDocument>
#include <QJsonObject>

UserManagerContainer& UserManager::instance()
{
    static UserManagerContainer container;
    return container;
}

void UserManager::clearUserManager()
{
    // The old time is read before the assignment; every member not named here returns to its
    // default.
    instance() = {.loginTimeAppServer = instance().loginTimeAppServer};
}

void UserManager::setToken(const Text& value)
{
    instance().token = value;
    instance().isFormal = true;
    instance().authArray.reset(); // it may hold the test identity's rights
}

void UserManager::setLoginType(const Text& type)
{
    instance().loginType = type;
    instance().isGroup = type == LoginConstant::LOGIN_TYPE_GROUP;
    // The test rights can differ between group and hotel mode, so a list cached in the other mode
    // is stale.
    instance().authArray.reset();
}

void UserManager::setCashier(int cashier)
{
    if (instance().user)
        instance().user->cashier = cashier;
}

void UserManager::setAuthCodeString(const Text& codes)
{
    instance().userAuthCodeString = codes;
    instance().authArray.reset();
}

void UserManager::appendAuthCodeString(const QString& codes)
{
    const Text& held = instance().userAuthCodeString;
    // "A1" with "B2" appended becomes "A1,B2". Going through the setter drops the cached list.
    setAuthCodeString(held.isNone() ? codes : held.str() + ',' + codes);
}

Text UserManager::getToken()
{
    if (instance().isFormal)
        return instance().token;
    return instance().isGroup ? build::testGroupToken : build::testToken;
}

Text UserManager::getLoginType()
{
    if (instance().isFormal)
        return instance().loginType;
    return instance().isGroup ? LoginConstant::LOGIN_TYPE_GROUP : LoginConstant::LOGIN_TYPE_HOTEL;
}

Text UserManager::getWorkStationIp()
{
    const Text info = getWorkStationComputerInfo();
    return info.isNone() ? info : util::StringUtils::between(info, "[", "]");
}

Text UserManager::getAuthCodeString()
{
    return instance().isFormal ? instance().userAuthCodeString : testValue("authCodeString").toText();
}

const QStringList& UserManager::getAuthCodeArray()
{
    std::optional<QStringList>& codes = instance().authArray;
    if (!codes) {
        const Text text = getAuthCodeString();
        // No text means no rights, whereas splitting an empty text would yield one empty code.
        codes = text.isNone() ? QStringList() : text.str().split(',');
    }
    return *codes;
}

bool UserManager::hasAuthCodeString(const QString& code)
{
    return getAuthCodeArray().contains(code, Qt::CaseInsensitive);
}

QString UserManager::checkAuth(const QString& authString, bool isAllCheck)
{
    QString answers;
    // If only A1 is held, "A1,B2" gives "10", and "0" when all are asked for together.
    for (const QString& code : authString.split(','))
        answers += hasAuthCodeString(util::StringUtils::trim(code)) ? '1' : '0';
    if (isAllCheck)
        return answers.contains('0') ? "0" : "1";
    return answers;
}

amf::Value UserManager::testValue(const char* key)
{
    static const QJsonObject identity = QJsonDocument::fromJson(build::testIdentity).object();
    const QJsonValue inGroup = identity["inGroupMode"][key];
    // A group value wins where there is one; a key missing there falls back to the common value.
    const QJsonValue value = instance().isGroup && !inGroup.isUndefined() ? inGroup : identity[key];
    if (value.isDouble())
        return value.toDouble();
    return value.isString() ? value.toString() : amf::Value();
}

QDateTime UserManager::orNow(const QDateTime& held)
{
    return instance().isFormal ? held : DateUtils::localTime();
}
