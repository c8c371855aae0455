#pragma once

#include "AsyncToken.h"
#include "HttpClient.h"

/// AMF3 over HTTP or HTTPS to one endpoint. The first call opens the channel with a ping and waits for its
/// answer.
class Channel : public std::enable_shared_from_this<Channel> {
public:
    Channel(HttpClient& http, QString url);

    const QString& url() const { return m_url; }
    void send(const RequestHandle& call);

    /// What a reply says about the message that was sent under a response name such as "/7".
    static Answer answerIn(const HttpReply& reply, const QString& response, const QString& messageId);

private:
    void open(Clock::Duration deadline);
    void opened(const Answer& answer);
    void post(const RequestHandle& call);

    HttpClient& m_http;
    QString m_url;
    Text m_clientId; // none until the channel is open
    std::vector<RequestHandle> m_waiting;
    int m_lastResponse = 0;
};
