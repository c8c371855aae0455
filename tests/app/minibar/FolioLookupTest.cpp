/*
 * Covers finding the folio before a screen may work on it: by room number, or by the id that a
 * room-check message carries. A successful lookup puts the id into mainMasterId; a failed one must
 * leave it empty, give the reason and return to the home view. A folio that was merely moved or is
 * on account raises a passing note instead of an alert. The user's right to post is checked before
 * any lookup is sent.
 */
#include "MinibarTest.h"

#include "events/MessageBoxEvent.h"

namespace {

class FolioSearch : public MinibarTest {};

TEST_F(FolioSearch, WithoutAnOpenFolioEachScreenSaysWhyAndLeaves)
{
    const QString closed = "提示: 该登记单不存在或已结账,请联系前台";
    const QString vacant = "提示: 该房间不存在登记单,请联系前台";
    const QString failed = "提示: 查找登记单失败,请联系前台录入";
    const struct {
        QString rmno;
        // Without a value the screen is opened for the room. An empty amf::Value is something
        // else: a message that names no folio, which is reported as closed.
        std::optional<amf::Value> accnt;
        QString alert;
    } cases[]{{"103", {}, vacant},           {"104", {}, vacant}, // on account counts only from a message
              {"101", 2999999999.0, closed}, {"104", 3900000002.0, closed}, {"101", 7, closed},
              {"101", amf::Value(), closed}, {"101", {}, failed},           {"101", 3000000001.0, failed}};
    login();
    for (const QString screen : {MainView::PAY, MainView::PAY_ITEMS, MainView::RENTAL}) {
        for (const auto& [rmno, accnt, alert] : cases) {
            SCOPED_TRACE((screen + ' ' + rmno + ' ' + accnt.value_or("").toString()).toStdString());
            // The fault has to hit the lookup that this way of opening uses: by id for a message,
            // by room otherwise.
            if (alert == failed)
                server().on(accnt ? "findMasterById" : lookupByRoom, Mishap::fault("内部错误"));
            // A leftover id from another guest, planted to show that a failed lookup clears it.
            model().mainMasterId = "3000000002";
            open(screen, rmno, accnt);

            EXPECT_FALSE(isBusy());
            EXPECT_EQ(model().mainMasterId, "");
            EXPECT_EQ(answer(), alert);
            // Stops the test here, since the next case can only be opened from the home view.
            ASSERT_TRUE(shows("HomeView"));
        }
    }
}

TEST_F(FolioSearch, TheFirstGuestInHouseIsCharged)
{
    server().execute("INSERT INTO folio (id, rmno, sta) VALUES (3000000900, '101', 'I')");
    login();
    openForRoom("迷你吧", "101");
    EXPECT_EQ(model().mainMasterId, "3000000001");
}

TEST_F(FolioSearch, AFolioThatHasMovedOrIsOnAccountIsOnlyNoted)
{
    server().execute("INSERT INTO rental VALUES (50, 3900000001, '熨斗', 1, 'I')");
    login();
    QObject listener;
    QStringList notes;
    beans().dispatcher.subscribe(MessageBoxEvent::SHOW_MESSAGE, &listener,
                                 [&](const Event& event) { notes.append(event.data.toString()); });
    open(MainView::PAY, "102", 3900000001.0);
    tap("btnAddPay");

    // Exactly two notes after both screens: opening the cart must not repeat them.
    EXPECT_THAT(notes,
                ElementsAre("该登记单房号现在为104", "该登记单为挂账状态，请仔细确认再进行迷你吧操作"));
    EXPECT_THAT(alerts(), IsEmpty());

    notes.clear();
    open(MainView::RENTAL, "102", 3900000001.0);
    EXPECT_THAT(notes, ElementsAre("该登记单房号现在为104"));
    EXPECT_THAT(alerts(), IsEmpty());
    EXPECT_THAT(texts("RentalListView/list"), ElementsAre("熨斗 × 1  使用中"));
}

TEST_F(FolioSearch, ALateAnswerDoesNotReachTheNextRoom)
{
    login();
    // Keeps back the answer for 101 until 102 has been opened and answered. When it arrives at
    // last it must not overwrite the newer folio or its list.
    server().on(lookupByRoom, Mishap::hold());
    open(MainView::RENTAL, "101");
    back();
    open(MainView::RENTAL, "102");
    server().release();
    settle();

    EXPECT_EQ(model().mainMasterId, "3000000002");
    EXPECT_THAT(texts("RentalListView/list"), ElementsAre("暂无租赁物品"));
}

TEST_F(FolioSearch, WithoutTheRightNothingIsLookedUp)
{
    login("HK2");
    for (const QString screen : {MainView::PAY, MainView::PAY_ITEMS}) {
        open(screen, "101");
        EXPECT_FALSE(isBusy());
        EXPECT_EQ(answer(), "提示: 当前用户没有小商品入账权限，权限代码[act!postingarticle]");
        EXPECT_TRUE(shows("HomeView"));
    }
    EXPECT_THAT(sent(lookupByRoom), IsEmpty());
}

} // namespace
