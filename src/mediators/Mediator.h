#pragma once

#include "Showing.h"

/// The state and the rules of one screen. A mediator lives for the whole run, while its view comes and goes.
class Mediator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Mediators are singletons")
    Q_PROPERTY(bool writing READ isWriting NOTIFY writingChanged)

public:
    explicit Mediator(const Beans& beans);

    /// Called by a view as it appears and as it goes.
    Q_INVOKABLE void attach(QObject* view);
    Q_INVOKABLE void detach(QObject* view);

    /// Called by a tab page, which stays when the user moves to another.
    Q_INVOKABLE virtual void pageLeft() { showing.closePopUps(); }

    /// The header's back button.
    Q_INVOKABLE virtual void backButton_triggeredHandler();

    bool isWriting() const { return showing.isWriting(); }

signals:
    void writingChanged();

protected:
    template <typename M>
    using ResultHandler = void (M::*)(const amf::Value&);
    template <typename M>
    using FaultHandler = void (M::*)(const Fault&);

    virtual void viewAdded() {}
    /// The showing has ended by now.
    virtual void viewRemoved() {}
    /// Ends the showing now, for a view that will take a moment to slide away.
    void leave() { detach(m_view); }

    /// `Showing::call` and `Showing::write` for a pair of the mediator's own handlers.
    template <typename D, typename M>
    D call(ResultHandler<M> result, FaultHandler<M> fault, const Replies& others = {})
    {
        return showing.call<D>(handledBy(result, fault, others));
    }
    template <typename D, typename M>
    D write(ResultHandler<M> result, FaultHandler<M> fault, Failure failure, const Replies& others = {})
    {
        return showing.write<D>(failure, handledBy(result, fault, others));
    }
    /// A write whose fault handler tells a refusal itself, even one that comes after the screen has gone.
    template <typename D, typename M>
    D writeToldByHandler(ResultHandler<M> result, FaultHandler<M> fault, const Replies& others = {})
    {
        return showing.write<D>(std::bind_front(fault, static_cast<M*>(this)),
                                handledBy(result, fault, others));
    }
    template <typename D, typename M>
    D writeAtOnce(ResultHandler<M> result, FaultHandler<M> fault, Failure failure, const Replies& others = {})
    {
        return showing.writeAtOnce<D>(failure, handledBy(result, fault, others));
    }

    /// Subscribes to an application event for as long as the present showing lasts.
    template <typename Handler>
    void whileShown(const QString& eventType, Handler handler)
    {
        dispatcher.subscribe(eventType, showing.lifetime(), std::move(handler));
    }

    Showing showing;
    const Beans& beans;
    TheModel& theModel;
    Dispatcher& dispatcher;

private:
    template <typename M>
    Replies handledBy(ResultHandler<M> result, FaultHandler<M> fault, Replies replies)
    {
        replies.result = std::bind_front(result, static_cast<M*>(this));
        replies.fault = std::bind_front(fault, static_cast<M*>(this));
        return replies;
    }

    QObject* m_view = nullptr;
};
