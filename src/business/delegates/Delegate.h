#pragma once

#include "platform/remoting/AsyncToken.h"
#include "platform/remoting/Fault.h"

#include <QSet>

struct RemoteObject;

/// The requests that wait for their answers.
class PendingRequests : public QObject {
    Q_OBJECT

public:
    bool isEmpty() const { return m_tokens.isEmpty(); }
    void add(const AsyncToken& token);
    void remove(const AsyncToken& token);

signals:
    void changed();

private:
    QSet<const AsyncToken*> m_tokens;
};

/// The base of the facade delegates. A delegate is a cheap value made for one request; the request carries on
/// after the delegate has gone.
///
/// An operation is refused with an empty handle and no callback while the session is invalid, and with none
/// but `refused` while the delegate has a request pending. The answer to a call of an earlier login reaches
/// only `outlived`.
class Delegate {
public:
    using ResultCallback = std::function<void(const amf::Value&)>;
    using FaultCallback = std::function<void(const Fault&)>;

    /// What the result callback receives when the reply holds no result.
    static constexpr auto NO_RESULT = "没有获得任何消息";

    bool isRequesting() const { return !tokens->isEmpty(); }

    /// False lets faults bypass the global hook.
    bool useErrorMessageFunction = true;
    /// Runs in place of the fault callback when the global hook has taken the fault.
    FaultCallback takenCallback;
    /// Runs first for every fault, before the global hook.
    FaultCallback settle;
    /// Runs when an operation is refused because a request of the delegate is pending, and so nothing was
    /// sent.
    std::function<void()> refused;
    /// Runs alone, in place of the global hook and every other callback, for a fault that comes after the
    /// login that sent the call has ended.
    FaultCallback outlived;
    HttpRequest::Lane lane = HttpRequest::Lane::Foreground;
    /// Delegates that share these also share the limit of one request at a time.
    std::shared_ptr<PendingRequests> tokens = std::make_shared<PendingRequests>();

protected:
    Delegate(QString dbName, ResultCallback result, FaultCallback fault);

    /// Sends an operation unless it is refused.
    RequestHandle call(const QString& operation, amf::List arguments) const;

    const RemoteObject& service() const;
    RequestHandle send(RequestHandle token) const;
    void dispatchSuccess(const amf::Value& result) const;
    void dispatchFault(const Fault& fault) const;

private:
    void resultHandler(const amf::Value& reply) const;
    void faultHandler(const Fault& fault) const;

    QString m_dbName;
    ResultCallback m_result;
    FaultCallback m_fault;
};
