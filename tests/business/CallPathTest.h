#pragma once

#include "Outcome.h"
#include "business/RpcClassAliasManager.h"
#include "business/ServiceLocator.h"
#include "business/delegates/SsoAppFacadeDelegate.h"
#include "business/delegates/ZiruVerFacadeDelegate.h"
#include "platform/remoting/RawServer.h"
#include "support/Printers.h"
#include "support/TestClock.h"

/// The delegates in front of a server that the test plays by hand.
class CallPathTest : public testing::Test {
protected:
    CallPathTest()
    {
        RpcClassAliasManager::init();
        locator.defaultEndpoint = server.url("/kesp/messagebroker/amf");
    }

    ZiruVerFacadeDelegate facade() { return outcome.of<ZiruVerFacadeDelegate>(); }

    /// Starts a login, and gives its post to the login centre.
    RawServer::Request postLogin(const QString& password = "123456")
    {
        outcome.of<SsoAppFacadeDelegate>().loginApp("1", "HK1", password, "H001", "LOGIN_TYPE_HOTEL",
                                                    "DAVREN");
        return server.next();
    }

    /// Starts a login, and gives its second step.
    RawServer::Request presentToken(const QByteArray& token, const QString& password = "123456")
    {
        postLogin(password).reply(token);
        server.acceptPing();
        return server.next();
    }

    /// Leaves the channel open and the session valid.
    void logIn()
    {
        presentToken("token").acknowledge();
        outcome.result();
        locator.session_invalid = false;
    }

    TestClock clock;
    RawServer server;
    Outcome outcome;
    ServiceLocator& locator = ServiceLocator::getInstance();
};
