#pragma once

#include "business/delegates/Delegate.h"
#include "constant/Right.h"
#include "controllers/Beans.h"
#include "platform/container/Dialog.h"

/// What becomes of a call's answer.
struct Replies {
    // While the showing that asked is still on.
    Delegate::ResultCallback result;
    Delegate::FaultCallback fault;
    /// For a fault that the global hook has kept. The showing's busy overlay is gone by then.
    Delegate::FaultCallback taken;
    /// Runs first for every fault while the showing is on, before the global hook can end it with a lost
    /// session: for what must be set right whatever becomes of the screen.
    Delegate::FaultCallback settle;

    // After it has ended, when another showing of the same screen may well be on: leave the screen alone.
    Delegate::ResultCallback lateResult;
    Delegate::FaultCallback lateFault;
};

/// A write's own words for a fault that brings no explanation. Only a text that the compiler sees is not
/// empty will do, so that no refusal can end in an empty alert.
class Failure {
public:
    // NOLINTNEXTLINE(google-explicit-constructor): the words stand where the call is written
    consteval Failure(const char* text)
        : m_text(text)
    {
        if (text == nullptr || *text == '\0')
            throw "a write needs its words for a refusal";
    }
    QString text() const { return QString::fromUtf8(m_text); }

private:
    const char* m_text;
};

/// The time from a view's appearing to its going. Timers, replies, pop-ups, the busy overlay and the write in
/// flight are tied to it, so that nothing from an earlier showing acts on a later one. Between showings
/// everything here but a message to the user does nothing.
class Showing : public QObject {
    Q_OBJECT

public:
    explicit Showing(const Beans& beans);

    void begin();
    void end();
    bool isOn() const { return m_lifetime != nullptr; }
    /// Destroyed when the showing ends, so it can own things and subscriptions. Null between showings.
    QObject* lifetime() const { return m_lifetime.get(); }
    const Beans& beans() const { return m_beans; }

    void after(Clock::Duration delay, std::function<void()> action) const;
    void onBackKey(std::function<void()> handler) const;
    void showBusy() const;
    void hideBusy() const;

    /// A delegate whose answer belongs to this showing.
    template <typename D>
    D call(const Replies& replies)
    {
        D delegate(whileOn(replies.result, replies.lateResult), whileOn(replies.fault, replies.lateFault));
        delegate.takenCallback = whileOn<Fault>(afterHidingBusy(replies.taken), {});
        delegate.settle = whileOn<Fault>(replies.settle, {});
        return delegate;
    }
    /// A delegate for a change on the server, which refuses its operation while another write of this showing
    /// is in flight. However the write ends, the person is told, once, and a refusal by the guard too: a
    /// fault that comes after the showing has ended, or even after a logout, is shown with the server's
    /// explanation, or the `failure`; a broken connection or a lost reply says whether the change was made,
    /// on whatever screen is shown.
    template <typename D>
    D write(Failure failure, const Replies& replies)
    {
        Q_ASSERT_X(!replies.lateFault, "Showing::write", "a late fault is told in the words or by a handler");
        return write<D>(toldAs(failure), replies);
    }
    /// The same for a write whose own handler tells a fault that comes after the showing has ended.
    template <typename D>
    D write(Delegate::FaultCallback lateFault, Replies replies)
    {
        replies.lateFault = std::move(lateFault);
        D delegate = telling<D>(std::move(replies));
        delegate.tokens = m_writes;
        return delegate;
    }
    /// The same for a change that goes out at once, even while another of this showing is on its way, and
    /// tells its own outcome.
    template <typename D>
    D writeAtOnce(Failure failure, Replies replies)
    {
        Q_ASSERT_X(!replies.lateFault, "Showing::writeAtOnce", "a late fault is told in the words");
        replies.lateFault = toldAs(failure);
        return telling<D>(std::move(replies));
    }
    bool isWriting() const { return !m_writes->isEmpty(); }

    /// Opens a pop-up that closes with this showing.
    template <typename T, typename... Arguments>
    T* open(Arguments&&... arguments)
    {
        T* popUp = m_beans.viewManager.addPopUp<T>(std::forward<Arguments>(arguments)...);
        adopt(popUp);
        return popUp;
    }
    void adopt(PopUp* popUp) const;
    void closePopUps() { emit popUpsUnwanted(); }
    void alert(const QString& text, const QString& title, const Alert::Buttons& buttons = {{"确定"}});
    /// Asks before a change.
    void confirm(const QString& text, const std::function<void()>& action);
    /// Reports that the screen's work is done; the button leaves the screen.
    void succeed(const QString& text);
    /// Says why the screen cannot be used; the button leaves it.
    void turnAway(const QString& text);
    void confirmExit();

    // Messages stay open when the showing ends.
    void showMessage(int level, const QString& text) const;
    void showError(const QString& text) const;
    /// Shows the server's explanation, or the screen's own text when it gave none.
    void showFault(const Fault& fault, const QString& fixedText) const;

    /// Whether the condition holds. If not, the error is shown.
    bool require(bool condition, const QString& error) const;
    /// Whether the user holds the right. If not, an error says so.
    bool requireRight(const Right& right) const;
    /// The same for a right that the whole screen needs.
    bool requireRightOrLeave(const Right& right);

    /// Opens a screen from which the way back leads to `returnTo`.
    void openScreen(const QString& returnTo, const QString& target) const;
    void goBack() const;

signals:
    void writingChanged();
    void popUpsUnwanted();

private:
    /// Runs the callback only while this showing is there, and so the screen's mediator that owns it: an
    /// answer may come after the whole application has gone, as a restart in one process shows.
    template <typename... A>
    std::function<void(A...)> owned(std::type_identity_t<std::function<void(A...)>> callback) const
    {
        return [owner = QPointer(this), callback = std::move(callback)](A... arguments) {
            if (owner && callback)
                callback(arguments...);
        };
    }
    template <typename T>
    std::function<void(const T&)> whileOn(std::function<void(const T&)> now,
                                          std::function<void(const T&)> late) const
    {
        return owned<const T&>(
            [alive = QPointer(lifetime()), now = std::move(now), late = std::move(late)](const T& answer) {
                if (const auto& callback = alive ? now : late)
                    callback(answer);
            });
    }
    /// Tells a fault with the server's explanation, or the words.
    Delegate::FaultCallback toldAs(Failure failure) const
    {
        return [this, failure](const Fault& fault) { showFault(fault, failure.text()); };
    }
    template <typename D>
    D telling(Replies replies)
    {
        D delegate = call<D>(replies);
        delegate.takenCallback = tellingTaken(delegate.takenCallback);
        delegate.refused = owned<>([this] { tellRefused(); });
        delegate.outlived = tellingOutlived(replies.lateFault);
        return delegate;
    }
    Delegate::FaultCallback afterHidingBusy(const Delegate::FaultCallback& callback) const;
    Delegate::FaultCallback tellingTaken(Delegate::FaultCallback whileOn) const;
    Delegate::FaultCallback tellingOutlived(Delegate::FaultCallback late) const;
    void tellRefused() const;

    Beans m_beans;
    std::unique_ptr<QObject> m_lifetime;
    std::shared_ptr<PendingRequests> m_writes = std::make_shared<PendingRequests>();
    QPointer<PopUp> m_exitQuestion;
};
