#include "MoreViewMediator.h"

#include "business/delegates/WorkStationStatusFacadeDelegate.h"
#include "constant/LoginConstant.h"
#include "events/EventTypes.h"
#include "util/UserManager.h"

namespace {

constexpr auto updateFailed = "站点描述修改失败";

} // namespace

void MoreViewMediator::viewAdded()
{
    m_serverMayDiffer = false; // the login has just read what the server holds
    refresh();
}

void MoreViewMediator::viewRemoved()
{
    // Logged out, or the session was lost, before the description left meanwhile could follow the one on
    // its way; it never will.
    if (std::exchange(m_leftWhileSending, false))
        showing.showError(updateFailed);
}

void MoreViewMediator::refresh()
{
    if (theModel.workStationDescript.isEmpty())
        theModel.workStationDescript = UserManager::getWorkStationDescript();
    // While a description is on its way, that is the one the server is about to keep.
    m_description = showing.isWriting() ? m_sending : theModel.workStationDescript.str();
    emit descriptionChanged();
}

void MoreViewMediator::workStationTxt_focusOutHander()
{
    fieldLeft(false);
}

void MoreViewMediator::fieldLeft(bool afterAnother)
{
    if (!showing.isOn())
        return;
    // The server keeps the last one sent, so whatever is left while another is on its way waits for that
    // one's answer, and is compared then with what the server holds. The one on its way, left again as it
    // went, is no new text: it would only be refused a second time, or told lost at a logout.
    m_leftWhileSending = showing.isWriting() && !m_description.isEmpty() && m_description != m_sending;
    if (m_description.isEmpty())
        return refresh();
    if (!showing.isWriting() && (m_serverMayDiffer || theModel.workStationDescript != m_description))
        send(m_description, afterAnother);
}

void MoreViewMediator::send(const QString& description, bool afterAnother)
{
    m_sending = description;
    const Replies replies{
        .result = [this, description](const amf::Value&) { update_successHander(description); },
        .fault = [this](const Fault& fault) { update_FaultHandler(fault); },
        .taken = [this](const Fault& fault) { update_takenHandler(fault); },
        .settle = [this, afterAnother](const Fault& fault) { update_settleHandler(fault, afterAnother); }};
    showing.write<WorkStationStatusFacadeDelegate>(updateFailed, replies).describeOwnWorkStation(description);
}

void MoreViewMediator::update_successHander(const QString& sent)
{
    // Not what the field holds now: whatever has been typed since is still to be sent.
    theModel.workStationDescript = sent;
    m_serverMayDiffer = false;
    sendWhatWasLeft();
}

void MoreViewMediator::update_FaultHandler(const Fault& detail)
{
    showing.showFault(detail, updateFailed);
    sendWhatWasLeft();
}

void MoreViewMediator::update_takenHandler(const Fault& fault)
{
    // The server may have kept it or not, so the model's description no longer tells what it holds.
    m_serverMayDiffer = m_serverMayDiffer || fault.isInDoubt();
    sendWhatWasLeft();
}

void MoreViewMediator::update_settleHandler(const Fault& fault, bool afterAnother)
{
    // One that follows another goes out with no touch of the person's, so the login view that a lost session
    // raises does not tell them that it was refused, as it does of a change they have just made.
    if (afterAnother && fault.faultDetail == LoginConstant::SESSION_INVALID)
        showing.showError(updateFailed);
}

void MoreViewMediator::sendWhatWasLeft()
{
    if (std::exchange(m_leftWhileSending, false))
        fieldLeft(true);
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
