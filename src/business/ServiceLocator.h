#pragma once

#include "dto/UserDto.h"
#include "platform/container/Singleton.h"
#include "platform/remoting/Fault.h"
#include "platform/remoting/RemoteObject.h"
#include "vo/EndpointVO.h"

#include <QPointer>

#include <map>

/// Owns the way to the hotel server: the endpoint, the remote objects and their channels.
class ServiceLocator : public Singleton<ServiceLocator> {
public:
    QString defaultEndpoint;
    std::optional<UserDto> userDto;
    /// While set, every facade operation is refused.
    bool session_invalid = true;
    /// Sees a fault before its caller does, and answers true to keep it.
    std::function<bool(const Fault&)> errorMessageFunction;

    /// What follows a "|" in the destination only tells remote objects apart.
    const RemoteObject& getService(const QString& destination, const QString& endpoint = {});
    /// Its cookies are the session, for the login centre and the broker alike.
    HttpClient& http();

    /// Refuses further calls; the answers to those under way reach only their delegates' `outlived`.
    void endLogin();
    /// Leaves nothing of the last user: no login record, header, channel or cookie. The calls under way end
    /// as their servers answer them, on a client of their own.
    void beginLogin();
    /// Changes whenever a login ends.
    int loginNumber() const { return m_loginNumber; }

    void resetServices() { m_services.clear(); }
    void resetEndpoints() { m_endpoints.clear(); }
    void resetChannelSets() { m_channelSets.clear(); }

private:
    RemoteObject makeService(const QString& destination);
    std::shared_ptr<Channel> getChannelSet(const EndpointVO& endpoint);

    std::map<QString, RemoteObject> m_services;
    std::map<QString, std::shared_ptr<Channel>> m_channelSets;
    std::map<QString, EndpointVO> m_endpoints;
    QPointer<QObject> m_clients;
    QPointer<HttpClient> m_http;
    int m_loginNumber = 0;
};
