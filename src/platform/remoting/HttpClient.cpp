#include "HttpClient.h"

#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>

class HttpClient::CookieJar : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;

    void clear() { setAllCookies({}); }
};

HttpClient::HttpClient(QObject* parent)
    : QObject(parent)
    , m_cookies(new CookieJar(this))
{}

HttpClient::~HttpClient()
{
    qDeleteAll(calls()); // before the managers that their replies belong to
}

HttpCall* HttpClient::send(const HttpRequest& request, HttpCall::Callback callback)
{
    return new HttpCall(manager(request.lane), request, std::move(callback), this);
}

void HttpClient::reset()
{
    for (HttpCall* call : calls())
        call->abort();
    m_cookies->clear();
}

QNetworkAccessManager& HttpClient::manager(HttpRequest::Lane lane)
{
    QNetworkAccessManager*& manager = m_managers[std::size_t(lane)];
    if (!manager) {
        manager = new QNetworkAccessManager(this);
        manager->setCookieJar(m_cookies);
        m_cookies->setParent(this); // the manager has just claimed the jar for itself
    }
    return *manager;
}

QList<HttpCall*> HttpClient::calls() const
{
    return findChildren<HttpCall*>(Qt::FindDirectChildrenOnly);
}
