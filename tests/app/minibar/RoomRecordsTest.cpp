/*
 * Checks the two lists that belong to a room: the day's minibar postings and the rented items with
 * their return. Both are read with listBySyslistMeta, and the rentals first need the folio lookup.
 * Failures are provoked at the lookup, the return and the reading of the list, because an error
 * must be reported and not pass for an empty list. Held answers show what happens when the user
 * taps again or leaves before they arrive.
 */
#include "MinibarTest.h"

namespace {

constexpr auto listQuery = "listBySyslistMeta";
constexpr auto giveBack = "updateRentalForZiruVer";

class AccountQuery : public MinibarTest {};
class Rental : public MinibarTest {};

TEST_F(AccountQuery, ListsOnlyTheUsersPostingsOfTheDayToTheRoom)
{
    // Row 1 alone fits; the others differ in one respect each: the day, the user, the room. The
    // quote in the room number shows that it is escaped in the filter.
    server().execute("INSERT INTO account (id, rmno, biz_date, create_user) VALUES "
                     "(1, 'A''1', '2024-03-05', 'HK1'), (2, 'A''1', '2024-03-04', 'HK1'), "
                     "(3, 'A''1', '2024-03-05', 'HK2'), (4, '101', '2024-03-05', 'HK1')");
    server().execute("INSERT INTO account_article (account_id, article_descript) "
                     "SELECT id, '商品' || id FROM account");
    login();
    open(MainView::ACCOUNT_QUERY, "A'1");
    EXPECT_THAT(texts("AccountQueryView"), ElementsAre("A'1房间迷你吧入账记录", Holds("商品1")));
}

TEST_F(AccountQuery, NoAnswerNeverLooksLikeNoPostings)
{
    login();
    for (const Mishap& mishap : {Mishap::fault("内部错误"), Mishap::dropAfter(), Mishap::hold()}) {
        server().on(listQuery, mishap);
        openForRoom("入账查询", "101");
        wait(30s);
        EXPECT_EQ(answer(), "失败: 账务查询失败.");
        // Empty here means that the text for "no postings" is missing too, since that would be a
        // false statement.
        EXPECT_THAT(texts("AccountQueryView/list"), IsEmpty());
        tap("btnBack");
    }

    // The refusal for 101 arrives while 102 is on screen, and must neither raise an alert there
    // nor disturb its list.
    server().on(listQuery, Mishap::fault().held());
    openForRoom("入账查询", "101");
    back();
    openForRoom("入账查询", "102");
    server().release();
    settle();
    EXPECT_THAT(texts(), ElementsAre("102房间迷你吧入账记录", "暂无入账记录"));
}

TEST_F(Rental, AnItemInUseIsReturnedOnce)
{
    login();
    open(MainView::RENTAL, "101");
    EXPECT_EQ(text("btnBack"), "101物品租赁");
    // Nothing is chosen yet, and the item tapped next has already been returned; in both cases the
    // button must send nothing.
    tap("btnReturn");
    tap("充电器 × 1  已归还");
    tap("btnReturn");
    EXPECT_THAT(sent(giveBack), IsEmpty());
    EXPECT_THAT(alerts(), IsEmpty());

    server().on(giveBack, Mishap::hold());
    // The list is held as well, so the first release answers the return and leaves the reload
    // waiting. The tap on btnReturn in that gap must not send the item back again.
    server().on(listQuery, Mishap::hold());
    tap("雨伞 × 1  使用中");
    screenshot("rental");
    doubleTap("btnReturn");
    server().release();
    settle();
    EXPECT_EQ(answer(), "提示: 归还成功.");
    tap("btnReturn");
    server().release();
    settle();

    EXPECT_THAT(sent(giveBack), SizeIs(1));
    EXPECT_THAT(texts("RentalListView/list"),
                ElementsAre("雨伞 × 1  已归还", "充电器 × 1  已归还", "加湿器 × 1  使用中"));
}

TEST_F(Rental, ARoomCheckListsItsOwnFolioAndAFailedReturnCanBeRepeated)
{
    options.newGeneration = false;
    login();
    open(MainView::RENTAL, "102", 3000000001.0);
    server().on(giveBack, Mishap::fault("内部错误"));
    tap("加湿器 × 1  使用中");
    tap("btnReturn");
    EXPECT_EQ(answer(), "失败: 归还失败，请联系前台处理.");

    server().on(listQuery, Mishap::fault());
    // The item is still chosen after the failure, so the button alone repeats the return. This
    // time it succeeds but the reload fails; both are reported and the old three rows stay.
    tap("btnReturn");
    EXPECT_THAT(alerts(), ElementsAre("提示: 归还成功.", "失败: 查询失败."));
    EXPECT_THAT(texts("RentalListView/list"), SizeIs(3));
    EXPECT_THAT(books("SELECT id FROM rental WHERE sta = 'I'"), ElementsAre("41"));
}

TEST_F(Rental, NeitherALateRefusalNorADeadLineGoesUnsaid)
{
    login();
    open(MainView::RENTAL, "101");
    server().on("updateRentalForZiruVer", Mishap::fault().held());
    tap(texts("list").first());
    tap("btnReturn");
    // Leaving the screen must not swallow the refusal, or the user would take the item for
    // returned.
    back();
    server().release();
    settle();
    EXPECT_EQ(answer(), "失败: 归还失败，请联系前台处理.");

    server().on(lookupByRoom, Mishap::dropBefore());
    open(MainView::RENTAL, "101");
    EXPECT_EQ(answer(), "失败: 查询失败.");
}

TEST_F(Rental, AFolioIdThatIsNoNumberNeverEntersTheFilter)
{
    login();
    server().clearJournal();
    // The lookup succeeds but delivers an id that is not a number. It has to be rejected before
    // the list query is built from it.
    server().on(lookupByRoom, Mishap::answer(amf::Value::collection(
                                  {amf::Value::map({{"id", "1 OR 1=1"}, {"sta", "I"}})})));
    open(MainView::RENTAL, "101");
    EXPECT_EQ(answer(), "失败: 查询失败.");
    EXPECT_THAT(sent(listQuery), IsEmpty());
}

} // namespace
