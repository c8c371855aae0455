/*
 * Checks the cart from the article screen to the booked rows: quantities, service charges,
 * rounding, the ticket number and the records that are sent. Most tests choose articles, open the
 * cart with btnAddPay, which looks the folio up again, and submit with btnOK; the result is then
 * read from the simulated server's tables. The two CartLines tests at the end need no app and work
 * on the line type directly. Lines are numbered across all groups, so line2 may belong to the
 * second group.
 */
#include "MinibarTest.h"

#include "mediators/minibar/CartLine.h"

#include <QTest>

namespace {

class Cart : public MinibarTest {
protected:
    void fillWith(const QString& tab, const QStringList& articles)
    {
        login();
        openForRoom("迷你吧", "101");
        choose(tab, articles);
        tap("btnAddPay");
    }
};

// Runs each test against both server generations, which differ in the name of the posting
// operation: the newer one has a "2" appended.
class CartOnEachGeneration : public Cart, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(, CartOnEachGeneration, testing::Bool());

TEST_P(CartOnEachGeneration, WhatIsShownIsWhatIsBookedAndListed)
{
    options.newGeneration = GetParam();
    login();
    openForRoom("迷你吧", "101");
    choose("日用品", {"棉签", "创可贴"});
    choose("酒水", {"红葡萄酒", "啤酒"});
    choose("饮料", {"可乐"});
    tap("btnAddPay");
    // Counting runs on through the groups: 可乐 is line0, 红葡萄酒 line1 and 啤酒 line2, so this makes two
    // beers.
    tap("line2/btnPlus");
    type("txtTaNo", "单'7");
    // The filter drops texts that start with a digit, such as the quantities. The groups were
    // chosen in the opposite order, so the display does not follow the order of choosing.
    EXPECT_THAT(texts("grpList").filter(QRegularExpression("^\\D")),
                ElementsAre("饮料", "可乐\n单价：12.5元  小计：12.5元", "酒水",
                            "红葡萄酒\n单价：168元  小计：193.2元", "啤酒\n单价:20元 小计:44元", "日用品",
                            "棉签\n单价：1.1元  小计：1.1元", "创可贴\n单价：2.2元  小计：2.2元"));
    // 12.5 + 193.2 + 44 + 1.1 + 2.2 = 253, where the wine is 168 plus 15% and the beers are 2 × 20
    // plus 10%.
    EXPECT_EQ(text("lblTotalValue"), "253元");
    screenshot("cart");
    doubleTap("btnOK");

    // There is one posting per charge code, holding the sum of its lines: 193.2 + 44 = 237.2 for
    // 1001. Three rows also show that the double tap submitted the cart once.
    EXPECT_THAT(charges(), ElementsAre("3000000001 100 12.5", "3000000001 1001 237.2", "3000000001 300 3.3"));
    EXPECT_THAT(books("SELECT article_code || ' ' || quantity || ' ' || price || ' ' || charge "
                      "FROM account_article"),
                ElementsAre("A02 1 12.5 12.50", "B02 1 168 193.20", "B01 2 20 44.00", "D01 1 1.1 1.10",
                            "D02 1 2.2 2.20"));
    EXPECT_EQ(server().calls(posting).last().operation, QString(posting) + (GetParam() ? "2" : ""));
    EXPECT_EQ(answer(), "操作提示: 入账成功");
    EXPECT_TRUE(shows("PayGoodsListScreen"));
    EXPECT_FALSE(shows("btnShopNum"));

    back();
    openForRoom("入账查询", "101");
    EXPECT_THAT(texts("AccountQueryView/list"),
                testing::AllOf(SizeIs(5), Contains(Holds("啤酒 × 2  ¥44.00"))));
    screenshot("account-query");
}

TEST_P(CartOnEachGeneration, ARoomCheckPostsCompleteRecordsToTheFolioOfItsMessage)
{
    options.newGeneration = GetParam();
    login();
    open(MainView::PAY, "104", "3900000001");
    tap("articlesList/矿泉水");
    tap("btnAddPay");
    tap("btnOK");

    ASSERT_THAT(sent(posting), SizeIs(1));
    const amf::List call = sent(posting).front();
    // Compares just the members it is given, so a record may hold more than the test names.
    const auto expectHolds = [](const amf::Value& record, const amf::Members& members) {
        for (const auto& [name, value] : members)
            EXPECT_EQ(record[name], value) << name.toStdString();
    };
    // The account record and each article record must both carry these; the folio is the one from
    // the message, not one found through the room.
    const amf::Members both{{"accnt", "3900000001"}, {"rmno", "104"}, {"taNo", ""}, {"genDate", clock.now()}};
    expectHolds(call[0], both);
    expectHolds(call[0], {{"taCode", "100"},
                          {"quantity", "1.00"},
                          {"charge", "8"},
                          {"arrangeCode", "10"},
                          {"taDescript", "饮料"},
                          {"taDescriptEn", "Drinks"},
                          {"taRemark", ""},
                          {"subaccnt", {}}});
    expectHolds(call[1].items().at(0), both);
    expectHolds(call[1].items().at(0), {{"articleDescript", "矿泉水"},
                                        {"remark", "mobile"},
                                        {"cashier", "3"},
                                        {"chargeDsc", "0.00"},
                                        {"chargeSrv", "0.00"},
                                        {"bizDate", QDate(2024, 3, 5).startOfDay()}});
}

TEST_F(Cart, AQuantityMayBeZeroOrNegativeAndStartsAtOneEachTime)
{
    fillWith("饮料", {"可乐"});
    tap("line0/btnPlus");
    back();
    choose("食品", {"薯片"});
    tap("btnAddPay");
    // Reopening the cart has put 可乐 back to 1, so two steps down give -1; one step takes 薯片 to 0.
    doubleTap("line0/btnMinus");
    tap("line1/btnMinus");
    EXPECT_EQ(text("lblTotalValue"), "-12.5元");
    tap("btnOK");

    EXPECT_THAT(charges(), ElementsAre("3000000001 100 -12.5", "3000000001 200 0"));
    // A quantity of zero still posts its charge code with 0, but leaves no article row.
    EXPECT_THAT(books("SELECT quantity || ' ' || charge FROM account_article"), ElementsAre("-1 -12.50"));
}

TEST_F(Cart, QuickClicksAllCountButAScrollDoesNot)
{
    server().execute("UPDATE code_article SET descript = '法国原装进口天然含气矿泉水七百五十毫升玻璃瓶装' "
                     "WHERE code = 'A06'");
    login();
    resize(360, 640);
    openForRoom("迷你吧", "101");
    choose("饮料", texts("articlesList"));
    screenshot("articles-small");
    choose("酒水", {"啤酒", "红葡萄酒"});
    tap("btnAddPay");
    // A double click is two presses in quick succession, and both must count: 1 becomes 3.
    QTest::mouseDClick(window(), Qt::LeftButton, {}, centreOf("line0/btnPlus").toPoint());
    EXPECT_EQ(text("line0/num"), "3");

    const QString total = text("lblTotalValue");
    const QPointF start = centreOf("line3/btnPlus");
    press(start);
    // Holding the button for two seconds and then dragging must neither repeat the step nor count
    // as a click on release.
    wait(2s);
    move(start, start - QPointF(0, 150));
    release(start - QPointF(0, 150));
    settle();
    // Proves that the drag really scrolled the list; otherwise the unchanged total would say
    // nothing.
    EXPECT_FALSE(shows("grpList/饮料"));
    EXPECT_EQ(text("lblTotalValue"), total);
    screenshot("cart-small");
}

TEST_F(Cart, ATicketNumberIsPostedWithTheKeyboardOutAndItsLastWordUnfinished)
{
    fillWith("饮料", {"可乐"});
    type("txtTaNo", QString(48, '1'));
    resize(480, 480);
    // This text is still being composed and not yet committed to the field. Submitting has to take
    // it in and cut it at the limit: 48 digits plus "ab" make 50.
    QInputMethodEvent composing("abc", {});
    QCoreApplication::sendEvent(window()->focusObject(), &composing);
    screenshot("cart-keyboard");
    tap("btnOK");
    EXPECT_THAT(books("SELECT ta_no FROM account UNION ALL SELECT ta_no FROM account_article"),
                ElementsAre(QString(48, '1') + "ab", QString(48, '1') + "ab"));
}

TEST_F(Cart, APastedTicketNumberStopsAtItsLengthOnAWholeCharacter)
{
    fillWith("饮料", {"可乐"});
    tap("txtTaNo");
    // The last character takes two UTF-16 units, so 49 + 2 = 51 exceeds the limit of 50. Cutting
    // at 50 would leave half a character, so it is dropped whole.
    input(QString(49, '1') + "𠮷");
    tap("btnOK");
    EXPECT_THAT(books("SELECT ta_no FROM account UNION ALL SELECT ta_no FROM account_article"),
                ElementsAre(QString(49, '1'), QString(49, '1')));
}

TEST_F(Cart, ANewGuestDoesNotInheritIt)
{
    login();
    openForRoom("迷你吧", "101");
    tap("articlesList/可乐");
    // Moves the guest of 101 to 103 and the guest of 102 into 101 while the article screen is
    // open. The lookup behind btnAddPay then finds another folio, whose cart is empty.
    server().execute("UPDATE folio SET rmno = iif(rmno = '101', '103', '101') WHERE rmno IN ('101', '102')");
    tap("btnAddPay");
    EXPECT_THAT(texts("grpList"), IsEmpty());
    tap("btnOK");
    EXPECT_EQ(answer(), "错误: 请选择商品再进行结账");
    EXPECT_THAT(charges(), IsEmpty());
}

TEST_F(Cart, ALineCanBeSetBackToOneOrRemoved)
{
    fillWith("饮料", {"可乐", "橙汁"});
    tap("line1/btnPlus");
    // Calls the line's own method instead of tapping. 橙汁 falls from 2 to 1, so the total is 12.5 +
    // 15 = 27.5.
    QMetaObject::invokeMethod(&item("line1"), "keepOne");
    EXPECT_EQ(text("lblTotalValue"), "27.5元");
    QMetaObject::invokeMethod(&item("line0"), "remove");
    settle();
    EXPECT_THAT(texts("grpList"), testing::UnorderedElementsAre("饮料", "橙汁\n单价：15元  小计：15元", "1"));
    back();
    EXPECT_EQ(text("btnShopNum"), "1");
}

// A NaN srvMon stands for an amount that is not set, in which case no service charge is added.
CartLine lineOf(double price, int num, const Text& srvType = {}, double srvMon = numbers::NaN)
{
    CartLine line{.num = num};
    line.article.price = price;
    line.article.srvType = srvType;
    line.article.srvMon = srvMon;
    return line;
}

TEST(CartLines, EachIsRoundedToCentsBeforeTheyAreAdded)
{
    // Type "1" adds a fixed amount per piece, (10 + 1.5) × 2 = 23.00; type "2" adds a share, 20 ×
    // 1.1 = 22.00. Other types add nothing. Half a cent rounds away from zero, so -112.5 becomes
    // -113.
    const std::pair<CartLine, double> cases[]{
        {lineOf(10, 2, "1", 1.5), 2300}, {lineOf(10, 2, "2", 0.1), 2200},
        {lineOf(10, 2, "", 1), 2000},    {lineOf(10, 2, "null", 1), 2000},
        {lineOf(10, 2, "3", 1), 2000},   {lineOf(10, 2, "1"), 2000},
        {lineOf(1.1, 3), 330},           {lineOf(1, -1, "2", 0.125), -113}};
    for (const auto& [line, cents] : cases)
        EXPECT_EQ(line.cents(), cents) << line.label().toStdString();
    // Each line is 1.125 and rounds to 1.13, which gives 2.26. Adding first would give 2.25 and
    // disagree with the amounts shown per line.
    EXPECT_EQ(CartLine::getTotal({lineOf(1, 1, "2", 0.125), lineOf(1, 1, "2", 0.125)}), 2.26);
}

TEST(CartLines, ANewArticleGoesToTheHeadOnce)
{
    CartLines lines{lineOf(8, 5)};
    CodeArticle cola;
    cola.code = "A02";
    CartLine::setCodeArticle(lines, cola);
    // Adding the same code again neither inserts a second line nor raises the quantity.
    CartLine::setCodeArticle(lines, cola);
    ASSERT_THAT(lines, SizeIs(2));
    EXPECT_EQ(lines[0].article.code, "A02");
    EXPECT_EQ(lines[0].num, 1);
}

} // namespace
