#pragma once

#include "RawServer.h"
#include "platform/remoting/Fault.h"
#include "platform/remoting/RemoteObject.h"
#include "support/Printers.h"
#include "support/TestClock.h"
#include "support/Waiting.h"

/// A remote object in front of a raw server. A test fails unless it has taken every answer.
class Remoting : public testing::Test {
protected:
    using Lane = HttpRequest::Lane;
    using Value = amf::Value;

    Remoting() { connectTo(server.url()); }
    ~Remoting() override
    {
        clock.advance(1min); // a deadline that is still running would answer a second time
        handleEvents();
        EXPECT_EQ(answers.size(), qsizetype(0)) << "an answer too many";
        EXPECT_EQ(HttpCall::underWay(), 0);
    }

    void connectTo(const QString& url) { service.channelSet = std::make_shared<Channel>(http, url); }

    void call(const QString& operation = "post", Lane lane = Lane::Foreground)
    {
        service.call(operation, {}, lane)
            ->responders.emplace_back(
                [this](const AsyncToken&, const Answer& answer) { answers.append(answer); });
    }

    /// Makes a call on a new channel, and gives it as it arrives.
    RawServer::Request firstCall()
    {
        call();
        server.acceptPing();
        return server.next();
    }

    /// The next answer: the code of a fault, or the text of a result.
    QString outcome()
    {
        if (!waitUntil([this] { return !answers.isEmpty(); }))
            return "no answer";
        const Answer answer = answers.takeFirst();
        return answer.message[answer.isFault ? "faultCode" : "body"].toString();
    }

    /// Shows that the channel still works, and that no copy of an earlier request comes first.
    void expectNextCallToWork()
    {
        call("next");
        const RawServer::Request request = server.next();
        EXPECT_EQ(request.message()["operation"], Value("next"));
        request.acknowledge("done");
        EXPECT_EQ(outcome(), "done");
    }

    TestClock clock;
    RawServer server;
    HttpClient http;
    RemoteObject service{.destination = "facade", .requestTimeout = 30s};
    QList<Answer> answers;
};
