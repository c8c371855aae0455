#include "ServiceLocator.h"

#include "ServiceAnalysis.h"

#include <QCoreApplication>

const RemoteObject& ServiceLocator::getService(const QString& destination, const QString& endpoint)
{
    const QString url = endpoint.isEmpty() ? defaultEndpoint : endpoint;
    const auto [entry, isNew] = m_services.try_emplace(url + '?' + destination);
    RemoteObject& service = entry->second;
    if (isNew)
        service = makeService(destination.section('|', 0, 0));

    const EndpointVO& settings = m_endpoints.try_emplace(url, EndpointVO{url}).first->second;
    service.channelSet = getChannelSet(settings);
    service.requestTimeout = std::chrono::seconds(settings.requestTimeout);
    return service;
}

RemoteObject ServiceLocator::makeService(const QString& destination)
{
    ServiceAnalysis& analysis = ServiceAnalysis::getInstance();
    RemoteObject service{destination};
    if (analysis.isDebuger())
        service.headers.emplace_back("flex.messaging.request.debug", "Y");
    if (userDto)
        userDto->authCode = {}; // the server knows the rights, and they would go out with every poll
    service.headers.emplace_back("userDto", userDto ? BaseEntity::toJson(*userDto) : "");

    service.invoked = [&analysis](const AsyncToken& call) { analysis.invokeHandler(call); };
    service.answered = [&analysis](const AsyncToken& call, const Answer& answer) {
        if (answer.isFault)
            analysis.faultHandler(call, answer.message);
        else
            analysis.resultHandler(call, answer.message);
    };
    return service;
}

std::shared_ptr<Channel> ServiceLocator::getChannelSet(const EndpointVO& endpoint)
{
    std::shared_ptr<Channel>& channel = m_channelSets[endpoint.endpoint];
    if (!channel)
        channel = std::make_shared<Channel>(http(), endpoint.endpoint);
    return channel;
}

HttpClient& ServiceLocator::http()
{
    if (!m_clients) {
        m_clients = new QObject;
        // The locator outlives Qt. The clients must go while Qt can still end the calls that are under way.
        qAddPostRoutine([] { delete getInstance().m_clients; });
    }
    if (!m_http)
        m_http = new HttpClient(m_clients);
    return *m_http;
}

void ServiceLocator::endLogin()
{
    session_invalid = true;
    ++m_loginNumber;
}

void ServiceLocator::beginLogin()
{
    endLogin();
    userDto.reset();
    resetServices();
    resetEndpoints();
    resetChannelSets();
    // What the last person sent is answered as the server decides, and told to whoever is logged in then; its
    // replies keep to the last client's own connections and cookies, so that none can end the new session.
    if (m_http)
        m_http->retire();
    m_http = nullptr;
}
