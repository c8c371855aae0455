/*
 * Answers the taps in the drawer: the user name opens an alert with figures about the session,
 * while settings and logout just dispatch an event and leave the work to its listeners.
 */
#include "RightDrawerViewMediator.h"

#include "business/ServiceAnalysis.h"
#include "events/ActionEvent.h"
#include "events/EventTypes.h"
#include "platform/amf/Numbers.h"
#include "util/AppMonitor.h"
#include "util/DateUtils.h"
#include "util/UserManager.h"

QString RightDrawerViewMediator::userName() const
{
    return UserManager::getUserName().str();
}

void RightDrawerViewMediator::btnUsername_triggeredHandler()
{
    const ServiceAnalysis& traffic = ServiceAnalysis::getInstance();
    traffic.printTraffic();

    const double hours = DateUtils::hourDifference(traffic.beginDate, DateUtils::localTime());
    // The figures are taken at the tap and don't move while the alert is open. The traffic
    // counters are divided by 1024 to give KB, so 2048 counts as 2.
    const QStringList lines{
        "当前用户：" + userName() + '(' + UserManager::getUserCode().str() + ')',
        "系统始于：" + DateUtils::format(traffic.beginDate, "MM-DD JJ:NN:SS"),
        "累计时间：" + numbers::toTwoDecimals(hours) + "小时",
        "累计请求：" + numbers::toTwoDecimals(traffic.request / 1024) + "KB",
        "累计响应：" + numbers::toTwoDecimals(traffic.response / 1024) + "KB",
        "设备MAC地址：" + AppMonitor::macAddress.str(),
    };
    showing.alert(lines.join('\n'), "统计");
}

void RightDrawerViewMediator::btnSetting_triggeredHandler()
{
    dispatcher.dispatch(ActionEvent::DO_SETTING_ACTION);
}

void RightDrawerViewMediator::btnLogout_triggeredHandler()
{
    dispatcher.dispatch(EventTypes::LOGOUT_COMMAND);
}
