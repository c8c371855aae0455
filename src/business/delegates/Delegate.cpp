#include "Delegate.h"

#include "business/ServiceLocator.h"
#include "util/DateUtils.h"

namespace {

Fault faultOf(const Answer& answer)
{
    Fault fault = Fault::fromMessage(answer.message);
    fault.isLocal = answer.isLocal;
    return fault;
}

} // namespace

void PendingRequests::add(const AsyncToken& token)
{
    m_tokens.insert(&token);
    emit changed();
}

void PendingRequests::remove(const AsyncToken& token)
{
    m_tokens.remove(&token);
    emit changed();
}

Delegate::Delegate(QString dbName, ResultCallback result, FaultCallback fault)
    : m_dbName(std::move(dbName))
    , m_result(std::move(result))
    , m_fault(std::move(fault))
{}

RequestHandle Delegate::call(const QString& operation, amf::List arguments) const
{
    if (ServiceLocator::getInstance().session_invalid)
        return nullptr;
    if (isRequesting()) {
        if (refused)
            refused();
        return nullptr;
    }
    return send(service().call(operation, std::move(arguments), lane));
}

const RemoteObject& Delegate::service() const
{
    return ServiceLocator::getInstance().getService(m_dbName);
}

RequestHandle Delegate::send(RequestHandle token) const
{
    if (!token)
        throw std::invalid_argument("token is null");
    tokens->add(*token);
    token->responders.emplace_back([self = *this, login = ServiceLocator::getInstance().loginNumber()](
                                       const AsyncToken& call, const Answer& answer) {
        self.tokens->remove(call);
        if (login != ServiceLocator::getInstance().loginNumber()) {
            if (answer.isFault && self.outlived)
                self.outlived(faultOf(answer));
            return;
        }
        DateUtils::setLastTimestamp(answer.message["timestamp"].toNumber());
        if (answer.isFault)
            self.faultHandler(faultOf(answer));
        else
            self.resultHandler(answer.message);
    });
    return token;
}

void Delegate::resultHandler(const amf::Value& reply) const
{
    const amf::Value& result = reply["body"];
    dispatchSuccess(result.isNull() ? amf::Value(NO_RESULT) : result);
}

void Delegate::faultHandler(const Fault& fault) const
{
    if (settle)
        settle(fault);
    const auto& hook = ServiceLocator::getInstance().errorMessageFunction;
    const bool isTaken = fault.isErrorMessage && useErrorMessageFunction && hook && hook(fault);
    if (!isTaken)
        dispatchFault(fault);
    else if (takenCallback)
        takenCallback(fault);
}

void Delegate::dispatchSuccess(const amf::Value& result) const
{
    if (m_result)
        m_result(result);
}

void Delegate::dispatchFault(const Fault& fault) const
{
    if (m_fault)
        m_fault(fault);
}
