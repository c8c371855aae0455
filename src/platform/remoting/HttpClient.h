#pragma once

#include "HttpCall.h"

#include <array>

class QNetworkCookieJar;

/// Sends requests that share one cookie jar of the client's own. Certificates are verified, and no TLS error
/// is ever ignored. Calls that are under way when the client is destroyed never report.
class HttpClient : public QObject {
public:
    explicit HttpClient(QObject* parent = nullptr);
    ~HttpClient() override;

    HttpCall* send(const HttpRequest& request, HttpCall::Callback callback);

    /// Lets the calls under way end as their servers answer them, with the cookies that they went out
    /// with, then deletes itself once none is left.
    void retire();

protected:
    void childEvent(QChildEvent* event) override;

private:
    QNetworkAccessManager& manager(HttpRequest::Lane lane);
    QList<HttpCall*> calls() const;

    std::array<QNetworkAccessManager*, 2> m_managers{};
    QNetworkCookieJar* m_cookies;
    bool m_isRetired = false;
};
