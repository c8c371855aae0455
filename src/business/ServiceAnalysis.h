#pragma once

#include "platform/container/Singleton.h"
#include "platform/remoting/AsyncToken.h"
#include "vo/OperationVO.h"

#include <QMap>

/// Counts, times and logs the remoting traffic, in debug mode only.
class ServiceAnalysis : public Singleton<ServiceAnalysis> {
public:
    ServiceAnalysis();

    /// Debug mode is on when the application's description begins with "@".
    bool isDebuger() const { return m_isDebuger; }

    void invokeHandler(const AsyncToken& call);
    void resultHandler(const AsyncToken& call, const amf::Value& reply);
    void faultHandler(const AsyncToken& call, const amf::Value& fault);
    void printTraffic() const;

    /// Bytes sent and received.
    double request = 0;
    double response = 0;
    const QDateTime beginDate;

private:
    OperationVO& operationOf(const AsyncToken& call);
    /// Counts an answer and gives the figures that its log line reports.
    QString countAnswer(const AsyncToken& call, const amf::Value& message);

    const bool m_isDebuger;
    QMap<QString, OperationVO> m_operations;
    QMap<QString, Clock::Duration> m_sendTimes; // by message id
};
