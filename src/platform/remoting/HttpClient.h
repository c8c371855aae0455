#pragma once

#include "HttpCall.h"

#include <array>

/// Sends requests that share one cookie jar. Certificates are verified, and no TLS error is ever ignored.
/// Calls that are under way when the client is destroyed never report.
class HttpClient : public QObject {
public:
    explicit HttpClient(QObject* parent = nullptr);
    ~HttpClient() override;

    HttpCall* send(const HttpRequest& request, HttpCall::Callback callback);

    /// Aborts every call under way and forgets the cookies.
    void reset();

private:
    class CookieJar;

    QNetworkAccessManager& manager(HttpRequest::Lane lane);
    QList<HttpCall*> calls() const;

    std::array<QNetworkAccessManager*, 2> m_managers{};
    CookieJar* m_cookies;
};
