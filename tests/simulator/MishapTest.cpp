#include "Caller.h"

using amf::Value;
using sim::Mishap;
using namespace std::chrono_literals;

namespace {

class SimulatorMishap : public testing::Test {
protected:
    SimulatorMishap() { caller.logIn(); }

    QNetworkReply* post() { return caller.send(capturedRequest("posting")); }
    QNetworkReply* lookUp(double folio) { return caller.start("findMasterById2", {2.0, 9.0, folio}); }
    std::size_t postings() { return server.query("SELECT * FROM account").size(); }

    sim::HotelServer server;
    Caller caller{server};
};

TEST_F(SimulatorMishap, FaultsAndStandInAnswersBookNothingButGarbledAndLateOnesDo)
{
    for (const Mishap& mishap :
         {Mishap::fault("不行", "Some.Code"), Mishap::answer(7), Mishap::garble(), Mishap::delay(5ms)})
        server.on("saveAccountArticle", mishap);

    const Value fault = answerTo(post());
    EXPECT_EQ(fault["faultDetail"].toString(), "不行");
    EXPECT_EQ(fault["faultCode"].toString(), "Some.Code");
    EXPECT_EQ(answerTo(post())["body"], Value(7));
    EXPECT_EQ(postings(), 0u);
    EXPECT_TRUE(answerTo(post()).isNull());
    EXPECT_TRUE(answerTo(post()).isObject());
    EXPECT_EQ(postings(), 2u);
}

// This caller lets Qt repeat a request whose connection closes, so every copy has to be dropped.
TEST_F(SimulatorMishap, ADroppedConnectionBooksEveryCopyOrNone)
{
    server.on("saveAccountArticle", Mishap::dropBefore().always());
    EXPECT_TRUE(answerTo(post()).isNull());
    EXPECT_EQ(postings(), 0u);

    server.clearMishaps();
    server.clearJournal();
    server.on("saveAccountArticle", Mishap::dropAfter().always());
    EXPECT_TRUE(answerTo(post()).isNull());
    EXPECT_GT(postings(), 0u);
    EXPECT_EQ(postings(), std::size_t(server.calls("saveAccountArticle").size()));
}

TEST_F(SimulatorMishap, HeldAnswersLeaveInTheOrderOfTheirRelease)
{
    server.on("saveAccountArticle", Mishap::hold());
    server.on("findMasterById", Mishap::fault("迟到").held().times(2));
    QList<QNetworkReply*> replies{post()};
    for (const int held : {1, 2, 3}) {
        waitUntil([&] { return server.heldCount() == held; });
        replies.append(lookUp(3000000001));
    }
    EXPECT_TRUE(answerTo(replies[3])["body"].isObject());
    EXPECT_EQ(postings(), 1u);

    server.releaseAt(2);
    EXPECT_EQ(answerTo(replies[2])["faultDetail"].toString(), "迟到");
    server.release("saveAccountArticle");
    EXPECT_TRUE(answerTo(replies[0]).isObject());
    EXPECT_FALSE(replies[1]->isFinished());
    replies[1]->abort();
    waitUntil([&] { return server.heldCount() == 0; });
    EXPECT_THROW(server.releaseAt(0), std::out_of_range);
}

TEST_F(SimulatorMishap, TheSourceDecidesWhereNoRuleFits)
{
    const auto isRoom102 = [](const sim::Call& call) {
        return call.plainArguments == amf::List{3000000002.0};
    };
    server.on("findMasterById", Mishap::answer("rule").when(isRoom102));
    server.setMishaps(
        [](const sim::Call& call) { return Mishap::answer(call.operation + call.sessionUser); });

    EXPECT_EQ(answerTo(lookUp(3000000001))["body"].toString(), "findMasterById2HK1");
    EXPECT_EQ(answerTo(lookUp(3000000002))["body"].toString(), "rule");
}

TEST_F(SimulatorMishap, AServedFileHasMishapsToo)
{
    server.serve("update/app.xml", "<update/>");
    server.on("update/app.xml", Mishap::fault());
    QNetworkReply* refused = caller.get("update/app.xml");
    bodyOf(refused);
    EXPECT_EQ(refused->error(), QNetworkReply::InternalServerError);
    EXPECT_EQ(bodyOf(caller.get("update/app.xml?fresh=1")), "<update/>");
}

} // namespace
