/*
 * Turns an operation into a token, announces it to the observers and sends it through the channel.
 * One timeout serves twice: as a header for the server and as the local deadline.
 */
#include "RemoteObject.h"

#include "Messages.h"

RequestHandle RemoteObject::call(const QString& operation, amf::List arguments, HttpRequest::Lane lane) const
{
    amf::Members allHeaders = headers;
    allHeaders.emplace_back("DSRequestTimeout", int(requestTimeout.count()));
    auto token = std::make_shared<AsyncToken>(AsyncToken{
        channelSet->url(), messages::remoting(destination, operation, std::move(arguments), allHeaders), lane,
        Clock::current().elapsed() + requestTimeout});
    if (answered)
        token->responders.push_back(answered);
    if (invoked)
        invoked(*token);
    channelSet->send(token);
    return token;
}
