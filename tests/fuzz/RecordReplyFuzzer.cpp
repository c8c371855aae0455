#include "Fuzzer.h"
#include "business/RpcClassAliasManager.h"
#include "property/ReplyProperty.h"
#include "support/CraftedReplies.h"
#include "support/GeneratedReplies.h"

// Each input is the choices of a reply written from the registered records, so that the fuzzer's mutations
// change the reply choice by choice: its classes and member names, the kind of each member, and counts up to
// the largest reply that the client takes in.

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    RpcClassAliasManager::init();
    return 0;
}

void fuzz(const QByteArray& input)
{
    generated::Choices choices(input);
    if (const auto promise =
            property::brokenPromiseInTime(generated::reply(choices, crafted::largestReply())))
        qFatal("broken: %s", promise->c_str());
}
