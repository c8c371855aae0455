/*
 * Drives the article screen through the running app and checks which articles count as chosen
 * while the user switches tabs, leaves and changes rooms. Each test logs in, opens a room from the
 * shared fixture and then compares the tiles with the count on btnShopNum. The chosen articles
 * belong to the folio, so they come back with the same room and stay hidden in another one. Server
 * data and the model are altered before the screen is opened, because the tabs and tiles under
 * test are those shown on opening.
 */
#include "MinibarTest.h"
#include "support/Scene.h"

namespace {

class Articles : public MinibarTest {
protected:
    bool isChosen(const QString& article)
    {
        // The name finds the label inside a tile; the selection flag sits two parents above it. If
        // the tile's nesting changes, property() yields an invalid value and this quietly returns
        // false.
        return item("articlesList/" + article).parentItem()->parentItem()->property("isSelected").toBool();
    }
};

TEST_F(Articles, TheCartStaysWithItsFolio)
{
    login();
    openForRoom("迷你吧", "101");
    EXPECT_FALSE(shows("btnShopNum"));
    // The second tap on 橙汁 takes it out again, which leaves 可乐 and 咖啡; with 薯片 from the next tab
    // the badge reads 3.
    choose("饮料", {"可乐", "橙汁", "咖啡", "橙汁"});
    screenshot("articles");
    choose("食品", {"薯片"});
    tap("btnShoppingCar");
    tap("btnBack");
    EXPECT_EQ(text("btnShopNum"), "3");
    EXPECT_TRUE(isChosen("薯片"));
    EXPECT_FALSE(isChosen("方便面"));

    tap("btnBack");
    openForRoom("迷你吧", "101");
    EXPECT_EQ(text("btnShopNum"), "3");
    EXPECT_TRUE(isChosen("可乐"));
    EXPECT_FALSE(isChosen("橙汁"));

    back();
    openForRoom("迷你吧", "102");
    EXPECT_FALSE(shows("btnShopNum"));
    EXPECT_FALSE(isChosen("可乐"));
}

TEST_F(Articles, OnlyTheHeadersBackButtonForgetsTheTabAndTheOpenGrid)
{
    login();
    openForRoom("迷你吧", "101");
    tap("btnMore");
    tap("moreList/客房服务");
    // Tapping the entry that is already chosen must keep it chosen, so its two articles are still
    // listed.
    tap("moreList/客房服务");
    EXPECT_THAT(texts("articlesList"), ElementsAre("加床", "果盘"));
    screenshot("articles-folded-out");

    back();
    openForRoom("迷你吧", "101");
    EXPECT_TRUE(shows("moreList"));
    EXPECT_TRUE(shows("PayGoodsListScreen/tabBar/客房服务"));
    EXPECT_TRUE(shows("articlesList/加床"));

    tap("btnBack");
    openForRoom("迷你吧", "101");
    EXPECT_FALSE(shows("moreList"));
    EXPECT_TRUE(shows("articlesList/矿泉水"));
}

TEST_F(Articles, ATabThatIsGoneIsNotReplacedByAnother)
{
    login();
    openForRoom("迷你吧", "101");
    tap("btnMore");
    tap("moreList/客房服务");
    back();
    model().articlesTaCodes.pop_back(); // as after a login to a hotel with fewer codes
    openForRoom("迷你吧", "101");
    EXPECT_FALSE(isBusy());
    EXPECT_THAT(texts("articlesList"), IsEmpty());
    screenshot("articles-no-tab");

    // The screen stays usable without a current tab: picking one by hand fills the list again.
    tap("PayGoodsListScreen/tabBar/饮料");
    EXPECT_TRUE(shows("articlesList/矿泉水"));
}

TEST_F(Articles, AFewTabsShareTheWholeStripEvenly)
{
    login();
    model().articlesTaCodes.resize(4);
    openForRoom("迷你吧", "101");
    screenshot("articles-few");
    EXPECT_FALSE(shows("btnMore"));
    QList<QQuickItem*> tabs;
    for (QQuickItem* piece : scene::items(&item("PayGoodsListScreen/tabScrollContainer"))) {
        if (piece->inherits("QQuickAbstractButton"))
            tabs.append(piece);
    }
    ASSERT_THAT(tabs, SizeIs(4));
    EXPECT_GT(tabs.front()->width(), tabs.front()->implicitWidth());
    EXPECT_GT(tabs.back()->implicitWidth(), tabs.front()->implicitWidth()) << "a longer name";
    // Each tab must begin exactly where the one before it ended, starting at 0, and the last must
    // end at the window's width. The surplus over the implicit width is the same for each tab, so
    // a longer name still gets a wider tab.
    qreal edge = 0;
    for (const QQuickItem* tab : tabs) {
        EXPECT_EQ(tab->mapToScene({}).x(), edge);
        EXPECT_EQ(tab->width() - tab->implicitWidth(), tabs.front()->width() - tabs.front()->implicitWidth());
        edge = tab->mapToScene({tab->width(), 0}).x();
    }
    EXPECT_EQ(edge, window()->width());
}

TEST_F(Articles, OnlyATapChangesTheCart)
{
    server().execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60) "
                     "INSERT INTO code_article (code, descript, price, ta_code) "
                     "SELECT 'X' || i, '茶' || i, 5, '100' FROM n");
    login();
    openForRoom("迷你吧", "101");
    tap("articlesList/可乐");
    // Scrolling far down brings other articles into view. None of them may look chosen, although
    // 可乐 still counts as 1.
    scrollTo("articlesList", "茶60");
    EXPECT_EQ(text("btnShopNum"), "1");
    for (const QString& article : texts("articlesList"))
        EXPECT_FALSE(isChosen(article)) << article.toStdString();

    const QPointF tab = centreOf("PayGoodsListScreen/tabBar/酒水");
    const QPointF tile = centreOf("articlesList") - QPointF(0, 280);
    // One finger rests on a tile while a second one switches the tab. By the time the first is
    // lifted another article may lie beneath it, and that release must not add it.
    press(tile);
    press(tab, 1);
    release(tab, 1);
    settle();
    release(tile);
    settle();
    ASSERT_TRUE(shows("articlesList/啤酒"));
    EXPECT_EQ(text("btnShopNum"), "1");
}

TEST_F(Articles, AfterALookupThatTimedOutAnotherRoomsCartCannotBeTouched)
{
    login();
    openForRoom("迷你吧", "101");
    tap("articlesList/可乐");
    back();
    // Two lookups are held: the one on opening the screen and the one that btnAddPay starts.
    server().on(lookupByRoom, Mishap::hold().times(2));
    openForRoom("迷你吧", "102");
    EXPECT_TRUE(isBusy());
    wait(30s);
    EXPECT_THAT(texts("PayGoodsListScreen"),
                ElementsAre("迷你吧录入", "网络不通，请返回后重试", "加入结账单"));

    tap("btnAddPay");
    wait(30s);
    tap("btnOK");
    EXPECT_EQ(answer(), noFolio);
    EXPECT_THAT(sent(posting), IsEmpty());
}

TEST_F(Articles, AHotelWithoutArticlesHasNothingToSubmit)
{
    server().execute("DELETE FROM code_article");
    login();
    openForRoom("迷你吧", "101");
    // Just the title and the button remain: no tabs, no tiles and no error text.
    EXPECT_THAT(texts("PayGoodsListScreen"), ElementsAre("迷你吧录入", "加入结账单"));
    tap("btnShoppingCar");
    EXPECT_EQ(text("lblTotalValue"), "0元");
    tap("btnOK");
    EXPECT_EQ(answer(), "错误: 请选择商品再进行结账");
    EXPECT_TRUE(shows("PayGoodsListScreen"));
    EXPECT_FALSE(isBusy());
}

} // namespace
