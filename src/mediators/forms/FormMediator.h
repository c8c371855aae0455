#pragma once

#include "CodeChoice.h"
#include "business/delegates/ZiruVerFacadeDelegate.h"
#include "entity/RepairBase.h"
#include "mediators/Mediator.h"

/// What every form asks for: a reason, a remark, and whether the repair is urgent. Only a new showing clears
/// them, so that after any failure the form can be sent again as it is.
class FormMediator : public Mediator {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Mediators are singletons")
    Q_PROPERTY(CodeChoice* reason READ reason CONSTANT)
    Q_PROPERTY(QString remark MEMBER m_remark NOTIFY entriesChanged)
    Q_PROPERTY(bool urgent MEMBER m_isUrgent NOTIFY entriesChanged)

public:
    using Mediator::Mediator;

    CodeChoice* reason() { return &m_reason; }

    Q_INVOKABLE void btnOK_triggeredHandler();

signals:
    void entriesChanged();

protected:
    /// The type under which the server files the orders of this client.
    static constexpr int repairType = 1;

    /// The `repairer` of an order: the server reads from it whether to send a text message.
    static Text repairer(bool sms) { return sms ? "ZiruVerSms" : ""; }

    /// Not called while a save is under way.
    virtual void submit() = 0;

    void resetEntries(const std::optional<Rows>& reasons);
    bool checkReason() const;
    /// An order with the reason, the remark and the urgency filled in.
    RepairBase repairOrder() const;

    /// The delegate for the form's one write. Its failure is reported even after the form was left, since the
    /// user would take the work for done.
    template <typename M>
    ZiruVerFacadeDelegate save(ResultHandler<M> result, FaultHandler<M> fault,
                               Delegate::ResultCallback lateResult = {})
    {
        return writeToldByHandler<ZiruVerFacadeDelegate>(result, fault,
                                                         {.lateResult = std::move(lateResult)});
    }

    CodeChoice m_reason{showing, "原因"};
    QString m_remark;

private:
    bool m_isUrgent = false;
};
