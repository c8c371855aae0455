/*
 * Runs the span between `begin` and `end`, and tells the user how writes turned out. The
 * `m_lifetime` object marks that span: timers, key handlers and the busy overlay are bound to it,
 * and callbacks check whether it is still there. Messages go through the dispatcher instead and so
 * do not depend on it. Navigation is a dispatched event too, but is sent only while the showing is
 * on.
 */
#include "Showing.h"

#include "constant/LoginConstant.h"
#include "events/ActionEvent.h"
#include "events/EventTypes.h"
#include "events/MessageBoxEvent.h"
#include "util/UserManager.h"

namespace {

bool holds(const Right& right)
{
    return UserManager::checkAuth(right.code) != "0";
}

/// What a person must know of a change whose answer the line lost, or an empty text for a lost session,
/// which the login view says well enough.
QString whatBecameOf(const Fault& fault)
{
    if (fault.faultDetail == LoginConstant::SESSION_INVALID)
        return {};
    if (fault.neverLeft())
        return "网络连接失败，操作未提交，请重试";
    if (fault.isInDoubt())
        return "网络异常，操作结果未知，请刷新后核对";
    return {};
}

} // namespace

Showing::Showing(const Beans& beans)
    : m_beans(beans)
{}

void Showing::begin()
{
    // Ends a showing that is still on, so that its pop-ups and overlay go before the new lifetime
    // exists.
    end();
    m_lifetime = std::make_unique<QObject>();
    // A fresh list, so that a write left over from an earlier showing does not block the first one
    // of this showing.
    m_writes = std::make_shared<PendingRequests>();
    connect(m_writes.get(), &PendingRequests::changed, lifetime(), [this] { emit writingChanged(); });
    // `isWriting` now reads the new, empty list, which has not signalled any change itself.
    emit writingChanged();
}

void Showing::end()
{
    // Must come before the reset: `hideBusy` needs the lifetime and does nothing without it.
    hideBusy();
    // From here on `isOn` is false, so a pop-up that closes below can no longer navigate or start
    // a timer.
    m_lifetime.reset();
    closePopUps();
}

void Showing::after(Clock::Duration delay, std::function<void()> action) const
{
    if (isOn())
        Clock::current().after(delay, lifetime(), std::move(action));
}

void Showing::onBackKey(std::function<void()> handler) const
{
    m_beans.viewManager.backKey().subscribe(lifetime(), BackKey::Priority::Screen, std::move(handler));
}

void Showing::showBusy() const
{
    if (isOn())
        m_beans.dispatcher.dispatch(Event(EventTypes::SHOW_PROGRESS_VIEW, QVariant::fromValue(lifetime())));
}

void Showing::hideBusy() const
{
    if (isOn())
        m_beans.dispatcher.dispatch(Event(EventTypes::HIDE_PROGRESS_VIEW, QVariant::fromValue(lifetime())));
}

Delegate::FaultCallback Showing::afterHidingBusy(const Delegate::FaultCallback& callback) const
{
    return [this, callback](const Fault& fault) {
        // The overlay goes first, so a callback that shows it again is not undone.
        hideBusy();
        if (callback)
            callback(fault);
    };
}

Delegate::FaultCallback Showing::tellingTaken(Delegate::FaultCallback whileOn) const
{
    return owned<const Fault&>([this, whileOn = std::move(whileOn)](const Fault& fault) {
        // `telling` passes a callback that is already bound to the lifetime. It does nothing once
        // the showing has ended, but the text below is still shown.
        if (whileOn)
            whileOn(fault);
        if (const QString text = whatBecameOf(fault); !text.isEmpty())
            showError(text);
    });
}

Delegate::FaultCallback Showing::tellingOutlived(Delegate::FaultCallback late) const
{
    // The person has logged out or lost the session meanwhile, and may take the change for done.
    return owned<const Fault&>([this, late = std::move(late)](const Fault& fault) {
        // Tested first, because `whatBecameOf` has no text for a lost session and the fault would
        // reach `late` with its detail. Without the detail, the handler made by `toldAs` falls
        // back on the write's own words.
        if (fault.faultDetail == LoginConstant::SESSION_INVALID)
            late({.faultCode = fault.faultCode}); // refused, for a reason that means nothing to the person
        else if (const QString text = whatBecameOf(fault); !text.isEmpty())
            showError(text);
        else
            late(fault);
    });
}

void Showing::tellRefused() const
{
    showError("上一操作尚未完成，本次操作未提交");
}

void Showing::adopt(PopUp* popUp) const
{
    // One signal closes every adopted pop-up. A pop-up that arrives between showings would miss
    // it, so it is closed at once below.
    if (popUp && isOn())
        connect(this, &Showing::popUpsUnwanted, popUp, &PopUp::close);
    else if (popUp)
        popUp->close();
}

void Showing::alert(const QString& text, const QString& title, const Alert::Buttons& buttons)
{
    open<Alert>(text, title, buttons);
}

void Showing::confirm(const QString& text, const std::function<void()>& action)
{
    // The first button has no action, so only the second one makes the change.
    alert(text, "系统提示", {{"取消"}, {"确定", action}});
}

void Showing::succeed(const QString& text)
{
    alert(text, "操作提示", {{"确定", [this] { goBack(); }}});
}

void Showing::turnAway(const QString& text)
{
    alert(text, "提示", {{"确定", [this] { goBack(); }}});
}

void Showing::confirmExit()
{
    // Repeated back presses must not stack a second question. The pointer clears itself when the
    // pop-up is destroyed.
    if (m_exitQuestion && m_exitQuestion->isOpen())
        return;
    m_exitQuestion = open<Alert>("要退出程序吗？", "提示",
                                 Alert::Buttons{{"取消"}, {"确定", [this] { m_beans.device.exit(); }}});
}

void Showing::showMessage(int level, const QString& text) const
{
    m_beans.dispatcher.dispatch(MessageBoxEvent(level, text));
}

void Showing::showError(const QString& text) const
{
    showMessage(MessageBoxEvent::ERROR, text);
}

void Showing::showFault(const Fault& fault, const QString& fixedText) const
{
    showError(fault.detailOr(fixedText));
}

bool Showing::require(bool condition, const QString& error) const
{
    if (!condition)
        showError(error);
    return condition;
}

bool Showing::requireRight(const Right& right) const
{
    return require(holds(right), right.refusal());
}

bool Showing::requireRightOrLeave(const Right& right)
{
    // The alert does not block, and the screen is left only when its button is pressed. The caller
    // must therefore stop on false.
    if (!holds(right))
        turnAway(right.refusal());
    return holds(right);
}

void Showing::openScreen(const QString& returnTo, const QString& target) const
{
    if (!isOn())
        return;
    // The order matters: the event goes to the id on top, so `target` is pushed last. `returnTo`
    // lies beneath it for `goBack`, which sends the same event.
    m_beans.theModel.screenVector << returnTo << target;
    m_beans.dispatcher.dispatch(ActionEvent::SHOW_SUBVIEW_ACTION);
}

void Showing::goBack() const
{
    if (isOn())
        m_beans.dispatcher.dispatch(ActionEvent::SHOW_SUBVIEW_ACTION);
}
