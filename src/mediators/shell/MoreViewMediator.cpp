#include "MoreViewMediator.h"

#include "business/delegates/WorkStationStatusFacadeDelegate.h"
#include "events/EventTypes.h"
#include "util/UserManager.h"

namespace {

constexpr auto updateFailed = "站点描述修改失败";

} // namespace

void MoreViewMediator::refresh()
{
    if (theModel.workStationDescript.isEmpty())
        theModel.workStationDescript = UserManager::getWorkStationDescript();
    m_description = theModel.workStationDescript.str();
    emit descriptionChanged();
}

void MoreViewMediator::workStationTxt_focusOutHander()
{
    if (!showing.isOn() || theModel.workStationDescript == m_description)
        return;
    if (m_description.isEmpty())
        return refresh();
    // A description typed while another is on its way is sent at the next focus change.
    showing
        .write<WorkStationStatusFacadeDelegate>(
            {.result = [this, sent = m_description](const amf::Value&) { update_successHander(sent); },
             .fault = std::bind_front(&MoreViewMediator::update_FaultHandler, this),
             .failure = updateFailed})
        .describeOwnWorkStation(m_description);
}

void MoreViewMediator::update_successHander(const QString& sent)
{
    // Not what the field holds now: whatever has been typed since is still to be sent.
    theModel.workStationDescript = sent;
}

void MoreViewMediator::update_FaultHandler(const Fault& detail)
{
    showing.showFault(detail, updateFailed);
}

void MoreViewMediator::logoutHandler()
{
    const auto logOut = [this] { dispatcher.dispatch(EventTypes::LOGOUT_COMMAND); };
    showing.alert("确认退出登录吗", "提示", {{"取消"}, {"确认", logOut}});
}

void MoreViewMediator::logoffHandler()
{
    const auto refer = [this] {
        showing.alert("请联系客服:400-917-3521 来完成账号注销操作", "提示", {{"确认"}});
    };
    showing.alert("确认要注销账号吗", "提示", {{"取消"}, {"确认", refer}});
}
