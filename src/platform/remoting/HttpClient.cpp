#include "HttpClient.h"

#include <QChildEvent>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>

HttpClient::HttpClient(QObject* parent)
    : QObject(parent)
    , m_cookies(new QNetworkCookieJar(this))
{}

HttpClient::~HttpClient()
{
    qDeleteAll(calls()); // before the managers that their replies belong to
}

HttpCall* HttpClient::send(const HttpRequest& request, HttpCall::Callback callback)
{
    return new HttpCall(manager(request.lane), request, std::move(callback), this);
}

void HttpClient::retire()
{
    m_isRetired = true;
    if (calls().isEmpty())
        deleteLater();
}

void HttpClient::childEvent(QChildEvent* event)
{
    // A call that ends may send the next one from its callback before it goes, as a channel that has just
    // opened does, so the client is not left while that one is under way.
    if (event->removed() && m_isRetired && calls().isEmpty())
        deleteLater();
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
