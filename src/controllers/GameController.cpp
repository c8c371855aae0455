/*
 * Installs the global fault hook, listens on the dispatcher for messages, progress and refresh
 * events, and starts a timer that polls every three seconds. All this begins with postConstruct,
 * and the destructor takes the hook away again. A fault given to the hook is either settled here
 * or handed back with false. The progress overlay is shared by several senders and goes when the
 * last of them is done.
 */
#include "GameController.h"

#include "ShareObjectController.h"
#include "business/RpcClassAliasManager.h"
#include "business/ServiceLocator.h"
#include "events/ActionEvent.h"
#include "events/EventTypes.h"
#include "events/MessageBoxEvent.h"
#include "platform/container/Dialog.h"
#include "platform/remoting/Messages.h"
#include "util/StringUtils.h"

#include <QRegularExpression>

namespace {

constexpr auto progressView = "ProgressView";

/// The number comes from the server, and must not be able to make the URL mean anything but a call. Of a
/// field such as "8888 6666转801" or "138…/139…" only the first number is dialled.
QUrl diallerUrl(const QString& field)
{
    // In "8888 6666转801" the match ends before the 转, and without its space it becomes
    // tel:88886666. A plus sign is taken only at the start of a number.
    static const QRegularExpression firstNumber("[0-9+*#][0-9*# ()-]*");
    static const QRegularExpression layout("[ ()-]");
    QString phone = firstNumber.match(field).captured().remove(layout);
    // A bare # would begin the fragment of the URL and cut the number short, so it is written as
    // %23. A field without a number gives an empty URL, which is not opened.
    return phone.isEmpty() ? QUrl() : QUrl("tel:" + phone.replace('#', "%23"));
}

/// The key of the standard wording for a fault of the line, or none.
QString transportKey(const Fault& fault)
{
    // A server that answers with the code of a call that never left has heard of the call: its fault is the
    // screen's to tell, and "not sent" would invite the person to charge a guest twice.
    if (fault.neverLeft())
        return "sendFailed";
    static const QHash<QString, QString> transportFaults{{Fault::CallFailed, "cannotConnectToDestination"},
                                                         {Fault::AcknowledgeFailed, "noErrorForMessage"},
                                                         {Fault::RequestTimeout, "requestTimedOut.details"},
                                                         {Fault::DeliveryInDoubt, "deliveryInDoubt.details"}};
    // A code outside the table gives an empty key, by which errorMessageFunction sees that the
    // fault is not one of the line.
    return transportFaults.value(fault.faultCode.str());
}

} // namespace

GameController::GameController(const Beans& beans)
    : m_beans(beans)
    , theModel(beans.theModel)
{}

GameController::~GameController()
{
    // The hook is bound to this object, and a later fault would call into it after its end.
    ServiceLocator::getInstance().errorMessageFunction = nullptr;
    ServiceLocator::getInstance().endLogin();
}

void GameController::postConstruct()
{
    RpcClassAliasManager::init();
    ServiceLocator::getInstance().errorMessageFunction =
        std::bind_front(&GameController::errorMessageFunction, this);

    Dispatcher& dispatcher = m_beans.dispatcher;
    dispatcher.subscribe(MessageBoxEvent::SHOW_MESSAGE, this, [this](const Event& event) {
        // The cast throws for any other type, so whoever sends SHOW_MESSAGE must send a
        // MessageBoxEvent.
        showMessage(dynamic_cast<const MessageBoxEvent&>(event));
    });
    dispatcher.subscribe(EventTypes::SHOW_PROGRESS_VIEW, this,
                         [this](const Event& event) { showBusyProgress(event); });
    dispatcher.subscribe(EventTypes::HIDE_PROGRESS_VIEW, this,
                         [this](const Event& event) { hideProgressView(event); });
    dispatcher.subscribe(ActionEvent::REFRESH_MSG, this, [this] { getMsgListCollection(); });
    connect(&m_beans.viewManager, &ViewManager::rootViewChanged, this, [this] {
        if (m_beans.viewManager.rootView().isEmpty())
            m_busy.clear(); // the overlay goes with the old root
    });

    timer.startRepeating(3000ms, [this] { onTimerHandler(); });
}

bool GameController::errorMessageFunction(const Fault& errorMessage)
{
    // The lost session is tested first and by its detail, so it leads to the login view whatever
    // the fault code is.
    if (errorMessage.faultDetail == LoginConstant::SESSION_INVALID) {
        m_beans.viewManager.setRootView("LoginView");
        showMessage({MessageBoxEvent::WARN, messages::standardText("noErrorForMessage")});
    } else if (errorMessage.faultCode == Fault::DuplicateSession) {
        m_beans.viewManager.setRootView("LoginView");
        m_beans.viewManager.addPopUp<Alert>("帐号在其他地方登录,被挤下线", "警告", Alert::Buttons{{"确定"}});
    } else if (const QString key = transportKey(errorMessage); !key.isEmpty()) {
        showMessage({MessageBoxEvent::WARN, messages::standardText(key)});
    } else {
        // The fault is left to the caller, and the event that hides the progress view is not sent
        // either.
        return false;
    }
    m_beans.dispatcher.dispatch(EventTypes::HIDE_PROGRESS_VIEW);
    return true;
}

void GameController::showMessage(const MessageBoxEvent& event)
{
    static const QHash<int, QString> titles{{MessageBoxEvent::DEBUG, "调试"},
                                            {MessageBoxEvent::INFO, "提示"},
                                            {MessageBoxEvent::ERROR, "错误"},
                                            {MessageBoxEvent::FATAL, "失败"}};
    if (event.level == MessageBoxEvent::WARN)
        return;
    m_beans.viewManager.addPopUp<Alert>(event.data.toString(), titles.value(event.level, "消息对话框"),
                                        Alert::Buttons{{"确定", event.closeHandler}});
}

void GameController::showBusyProgress(const Event& event)
{
    // A set counts senders and not requests: two shows from one sender are undone by a single
    // hide.
    m_busy.insert(event.data.value<QObject*>());
    m_beans.viewManager.removeOverlayView(progressView); // so that the bar starts again from empty
    m_beans.viewManager.addOverlayView(progressView);
}

void GameController::hideProgressView(const Event& event)
{
    m_busy.remove(event.data.value<QObject*>());
    // If one named and one unnamed sender are busy, the first hide leaves the other in the set,
    // and the overlay stays. A hide from a sender that is not in the set does no harm to the
    // others.
    if (m_busy.isEmpty())
        m_beans.viewManager.removeOverlayView(progressView);
}

// Gives null when the number is empty or callTip is off, and nothing is dialled then. Otherwise
// the number is dialled after the user confirms.
PopUp* GameController::call(const ContactsVO& vo, const std::optional<SearchData>& searchData)
{
    if (vo.phone.isEmpty() || !m_beans.soController.callTip())
        return nullptr;

    // Runs after this method has returned, so the URL and the search entry are held as copies. The
    // entry goes into the history even if the field holds no number that can be dialled.
    const auto dial = [this, url = diallerUrl(vo.phone.str()), searchData] {
        if (searchData)
            m_beans.soController.setSearchHistory(*searchData);
        if (!url.isEmpty())
            m_beans.device.openUrl(url);
    };
    // The question names the contact, or shows the number as it was given when there is no name.
    const Text label = util::StringUtils::isNotEmpty(vo.name) ? vo.name : vo.phone;
    return m_beans.viewManager.addPopUp<Alert>("确认呼叫 " + label.str(), "提示",
                                               Alert::Buttons{{"取消"}, {"确认", dial}});
}
