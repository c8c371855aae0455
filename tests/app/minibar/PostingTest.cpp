/*
 * Submits a cart with three charge codes and disturbs the second, to check that nothing is booked
 * twice and nothing unsent is lost. The codes are handled one after another: a listBySql query for
 * the charge code, then the posting itself. When the beer meets trouble the drinks are already
 * booked and the crisps not yet sent. What was surely not booked stays in the cart; what may have
 * been booked is taken out and reported as unknown.
 */
#include "MinibarTest.h"

#include "business/ServiceLocator.h"
#include "business/delegates/FCommonFacadedelegate.h"
#include "support/Waiting.h"

namespace {

const QString drinks = "3000000001 100 8";
const QString beer = "3000000001 1001 22";
const QString crisps = "3000000001 200 12";
const QString failed = "错误: 入账失败";
const QString unknown = "错误: 入账结果未知，请先在入账查询中核对";

// Serves both operations: a posting has a record with taCode as its first argument, while
// listBySql has a query text that ends in the code.
bool isAboutBeer(const sim::Call& call)
{
    const amf::Value& first = call.plainArguments.front();
    return first["taCode"] == "1001" || first.toString().endsWith("1001");
}

/// A sale under three charge codes, of which the second meets with trouble.
class Posting : public MinibarTest {
protected:
    void SetUp() override
    {
        login();
        openForRoom("迷你吧", "101");
        choose("饮料", {"矿泉水"});
        choose("酒水", {"啤酒"});
        choose("食品", {"薯片"});
        // Leaves the cart open with 矿泉水 at 8 as line0, 啤酒 at 22 as line1 and 薯片 at 12 as line2.
        tap("btnAddPay");
    }

    void submitWith(const Mishap& mishap, const QString& operation = posting)
    {
        // The condition lets the calls for the drinks pass, so the mishap waits for the beer.
        server().on(operation, mishap.when(isAboutBeer));
        tap("btnOK");
    }

    /// Opens the cart anew from the article screen, and posts what is left in it.
    void submitTheRest()
    {
        tap("btnAddPay");
        tap("btnOK");
        EXPECT_EQ(answer(), "操作提示: 入账成功");
    }

    void loginAndSubmitTheRest()
    {
        login();
        openForRoom("迷你吧", "101");
        submitTheRest();
    }

    static void callForSomethingElse() { FCommonFacadedelegate({}, {}).listBySql("select * from floor"); }
};

TEST_F(Posting, ADoubleTapOnTheWayToTheCartDoesNotSubmitIt)
{
    back();
    const QPointF button = centreOf("btnAddPay");
    press(button);
    release(button);
    clock.advance(100ms);
    waitForNetwork();
    animate(200ms);
    // The cart must be visible and idle at this point. Otherwise the second tap would miss for a
    // trivial reason and prove nothing.
    ASSERT_TRUE(shows("btnOK") && !isBusy());

    press(button);
    release(button);
    settle();
    EXPECT_THAT(charges(), IsEmpty());
}

TEST_F(Posting, ALineThatIsDownLeavesTheCartWhole)
{
    QString& endpoint = ServiceLocator::getInstance().defaultEndpoint;
    const QString working = endpoint;
    // Runs on each call the server receives. Returning nullopt lets that call through, so the
    // query is answered and the posting after it goes to a dead port.
    server().setMishaps([&](const sim::Call&) {
        endpoint = "http://127.0.0.1:1/kesp/messagebroker/amf"; // right after the charge code was asked for
        return std::nullopt;
    });
    tap("btnOK");
    EXPECT_EQ(answer(), failed);

    // Has to come before the endpoint is restored for good, or the next call would redirect it
    // again.
    server().clearMishaps();
    endpoint = working;
    tap("btnOK");
    EXPECT_THAT(charges(), ElementsAre(drinks, beer, crisps));
}

TEST_F(Posting, AnArticleWithoutAPriceIsNotPosted)
{
    back();
    // The price is changed in the article screen's data, so the cart must be opened after this to
    // pick it up.
    model().articlesListToPay["100"].first().price = numbers::NaN;
    tap("btnAddPay");
    tap("btnOK");
    EXPECT_EQ(answer(), failed);
    EXPECT_THAT(sent(posting), IsEmpty());
}

struct Trouble {
    const char* name;
    Mishap mishap;
    QString alert;
    // With two 薯片 in the cart, 46 is the beer plus crisps (22 + 24); 24 means that the beer was
    // taken out.
    QString totalLeft;
    // The crisps are booked at 12 rather than 24, because a cart that is opened anew starts at one
    // piece.
    QStringList inTheEnd;
};

class TroubledPosting : public Posting, public testing::WithParamInterface<Trouble> {};
// Also supplies the test names through PrintToStringParamName, so each name must be a plain
// identifier.
void PrintTo(const Trouble& trouble, std::ostream* out)
{
    *out << trouble.name;
}

INSTANTIATE_TEST_SUITE_P(
    , TroubledPosting,
    testing::Values(
        Trouble{"Refused", Mishap::fault("超出限额"), "错误: 超出限额", "46元", {drinks, beer, crisps}},
        Trouble{"RefusedWithoutAReason", Mishap::fault(), failed, "46元", {drinks, beer, crisps}},
        // The server heard the call, whatever its code says: the folio is in doubt, and nothing says that the
        // posting was not sent.
        Trouble{"RefusedUnderTheCodeOfAnUnsentCall",
                Mishap::fault({}, Fault::MessageSend),
                failed,
                "46元",
                {drinks, beer, crisps}},
        Trouble{"CutOffAfterBooking", Mishap::dropAfter(), unknown, "24元", {drinks, beer, crisps}},
        Trouble{"CutOffBeforeBooking", Mishap::dropBefore(), unknown, "24元", {drinks, crisps}},
        Trouble{"Garbled", Mishap::garble(), unknown, "24元", {drinks, beer, crisps}},
        Trouble{"NeverAnswered", Mishap::hold(), unknown, "24元", {drinks, beer, crisps}}),
    testing::PrintToStringParamName());

TEST_P(TroubledPosting, NothingIsChargedTwice)
{
    tap("line2/btnPlus");
    submitWith(GetParam().mishap);
    wait(30s);
    EXPECT_THAT(alerts(), ElementsAre(GetParam().alert));
    answer();
    EXPECT_FALSE(isBusy());
    EXPECT_EQ(text("lblTotalValue"), GetParam().totalLeft);
    // With the folio forgotten, the next btnOK is turned down without a call. The count of two
    // postings below confirms it: drinks and beer, but no crisps.
    EXPECT_EQ(model().mainMasterId, "");

    tap("btnOK");
    EXPECT_EQ(answer(), noFolio);
    EXPECT_THAT(sent(posting), SizeIs(2));
    back();
    submitTheRest();
    EXPECT_EQ(charges(), GetParam().inTheEnd);
}

TEST_F(Posting, WhatCertainlyWasNotBookedCanBeSubmittedAgainAtOnce)
{
    const struct {
        QString operation;
        Mishap mishap;
        QString alert;
    } cases[]{{"listBySql", Mishap::fault("内部错误"), "错误: 未找到该费用代码"},
              {"listBySql", Mishap::dropAfter(), failed}};
    // Two beers at 22 and one 薯片 at 12 leave 56 after the drinks are booked; the total must stay
    // there through each failure.
    tap("line1/btnPlus");
    for (const auto& [operation, mishap, alert] : cases) {
        submitWith(mishap, operation);
        EXPECT_EQ(answer(), alert);
        EXPECT_THAT(charges(), ElementsAre(drinks));
        EXPECT_EQ(text("lblTotalValue"), "56元");
    }
    // The line closes while the beer's charge code is looked up, so its posting never leaves.
    const size_t postings = sent(posting).size();
    submitWith(Mishap::hold(), "listBySql");
    server().setLineOpen(false);
    server().release();
    settle();
    EXPECT_EQ(answer(), failed);
    server().setLineOpen(true);
    EXPECT_THAT(sent(posting), SizeIs(postings));
    EXPECT_EQ(text("lblTotalValue"), "56元");
    // The cart was not reopened, so the beer keeps its quantity of two and is booked at 44.
    tap("btnOK");
    EXPECT_THAT(charges(), ElementsAre(drinks, "3000000001 1001 44", crisps));
}

TEST_F(Posting, ACodeThatIsMissingOrNoNumberLeadsBackWithTheRestOfTheCart)
{
    submitWith(Mishap::answer({}), "listBySql");
    EXPECT_EQ(answer(), "错误: 未找到该费用代码");
    EXPECT_EQ(text("btnShopNum"), "2");
    EXPECT_FALSE(isBusy());

    model().articlesListToPay["1001"].first().taCode = "1001 or 1=1";
    tap("btnAddPay");
    // Earlier submissions already asked for charge codes. Clearing the journal makes the check
    // below speak of this attempt alone, in which the malformed code must be rejected before it
    // gets into a query.
    server().clearJournal();
    tap("btnOK");
    EXPECT_EQ(answer(), "错误: 未找到该费用代码");
    EXPECT_THAT(sent("listBySql"), IsEmpty());
    EXPECT_THAT(charges(), ElementsAre(drinks));
}

TEST_F(Posting, AnUnrelatedTimeOutDoesNotUnlockIt)
{
    server().on("listBySql", Mishap::hold());
    callForSomethingElse();
    // After 20 + 15 seconds the unrelated call has run out, while the posting has waited for just
    // 15 and must keep the screen locked.
    wait(20s);
    submitWith(Mishap::hold());
    wait(15s);
    EXPECT_TRUE(isBusy());
    back();

    beans().viewManager.removeOverlayView("ProgressView"); // as for a finger that was down before it came
    for (const char* button : {"line0/btnPlus", "btnOK", "btnBack"})
        tap(button);
    // The drinks are booked and the beer is under way, so 12 for the crisps is what the cart
    // shows. The tap on btnPlus had no effect.
    EXPECT_EQ(text("lblTotalValue"), "12元");
    type("txtTaNo", "9");
    server().release();
    settle();

    EXPECT_THAT(alerts(), ElementsAre("操作提示: 入账成功"));
    EXPECT_THAT(charges(), ElementsAre(drinks, beer, crisps));
    // The ticket number typed during the posting must not get into the codes that are sent
    // afterwards.
    EXPECT_THAT(books("SELECT DISTINCT ta_no FROM account"), ElementsAre(""));
}

TEST_F(Posting, WhatALostSessionRefusedIsInTheCartAfterTheNextLogin)
{
    submitWith(Mishap::fault(LoginConstant::SESSION_INVALID));
    EXPECT_THAT(alerts(), ElementsAre(failed));
    answer();
    loginAndSubmitTheRest();
    EXPECT_THAT(charges(), ElementsAre(drinks, beer, crisps));
}

TEST_F(Posting, ASessionLostBetweenTwoCodesKeepsTheUnsentOnes)
{
    submitWith(Mishap::fault({}, Fault::DuplicateSession), "listBySql");
    // The lost session raises an alert of its own, so two are collected and their order is left
    // open.
    EXPECT_THAT((QStringList{answer(), answer()}), Contains(failed));
    loginAndSubmitTheRest();
    EXPECT_THAT(charges(), ElementsAre(drinks, beer, crisps));
}

TEST_F(Posting, OneThatWasUnderWayWhenTheSessionEndedNeverComesBack)
{
    submitWith(Mishap::hold());
    server().expireSessions();
    // Some other call is needed to find out that the session has ended, as the held posting gets
    // no answer.
    callForSomethingElse();
    settle();
    server().release();
    settle();
    EXPECT_THAT(alerts(), ElementsAre(unknown));
    answer();
    loginAndSubmitTheRest();
    EXPECT_THAT(charges(), ElementsAre(drinks, beer, crisps));
}

TEST_F(Posting, ClosingTheApplicationSendsNothingFurther)
{
    submitWith(Mishap::hold());
    // Starts the app afresh while the beer is held. The beer is still booked on release, but the
    // crisps must not follow.
    start();
    server().release();
    settle();
    EXPECT_THAT(charges(), ElementsAre(drinks, beer));
}

} // namespace
