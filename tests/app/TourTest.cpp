// A working day from registration to logout, with a picture of each screen. scripts/demo shows these where
// there is no display.

#include "support/FormTest.h"

namespace {

struct Phone {
    const char* name;
    int width;
    int height;
    bool hasLongTexts;
};

void PrintTo(const Phone& phone, std::ostream* out)
{
    *out << phone.name;
}

// One test runs these steps on one fixture, and each step starts on the screen where the one
// before it stopped.
class Tour : public FormTest, public testing::WithParamInterface<Phone> {
protected:
    void lengthenTheTexts();
    void registerAndLogIn();
    void runTheBoard();
    void fileRepairs();
    void answerARoomCheck();
    void postTheMinibar();
    void takeARentalBack();
    void callAColleague();

    void picture(const QString& screen)
    {
        // Each arg() fills the lowest marker left, so the order of the calls matters. The first
        // picture on the phone 480x854 is 480x854-01-hotels; the zero keeps the pictures in order
        // when sorted by name.
        screenshot(QString("%1-%2-%3").arg(GetParam().name).arg(++m_pictures, 2, 10, QChar('0')).arg(screen));
    }
    void actOn(const QString& room, const QString& action)
    {
        tap("room_" + room);
        pick("roomStaPick", action);
    }
    void tapBeginning(const QString& list, const QString& beginning)
    {
        // filter() finds the text anywhere in a row, not only at its beginning, and the first such
        // row is tapped. Whole rows cannot be spelt out because the long run adds to many texts.
        const QStringList rows = texts(list);
        tap(list + '/' + rows.filter(beginning).value(0, beginning));
    }

private:
    int m_pictures = 0;
};

void Tour::lengthenTheTexts()
{
    const QString tail =
        " || '（这是一段特别长的说明文字，用来检查界面是否会被撑破 Very-Long-Unbroken-Latin-Text）'";
    // The first pair is spelt out because the loop takes its type from it; the bare braces after
    // it have none of their own.
    for (const auto& [table, column] : {std::pair("folio", "name"),
                                        {"folio", "remark"},
                                        {"room_check", "remark_ask"},
                                        {"code_article", "descript"},
                                        {"reason", "descript"},
                                        {"department", "descript"},
                                        {"code_room_tmp", "descript"},
                                        {"rental", "item"},
                                        {"user_contact", "name"},
                                        {"room_type", "descript"},
                                        {"workstation", "descript"}}) {
        // There is no where clause, so all rows of the table change. coalesce() is needed because
        // null joined to a text is null, which would leave a missing remark short.
        server().execute(QString("update %1 set %2 = coalesce(%2, '') %3").arg(table, column, tail));
    }
}

void Tour::registerAndLogIn()
{
    tap("btnRegisterHotel");
    type("txtKey", server().registrationCode());
    tap("btnRegist");
    picture("hotels");
    tap("list/" + options.hotelName);
    type("txtUsername", "HK1");
    type("txtPassword", "123456");
    picture("login");
    tap("btnLogin");
    picture("home");
}

void Tour::runTheBoard()
{
    tap("房态图");
    tap("room_102");
    tap("room_104");
    picture("board");
    tap("btnMore");
    picture("board-filters");
    tap("btnMore");
    tap("roomStaPick");
    picture("board-actions");
    tap("popUp/干净房");
    picture("board-question");
    answer();
    EXPECT_THAT(books("select room_sta from rooms where rmno in ('102', '104')"), ElementsAre("R", "R"));

    actOn("101", "客房详情");
    picture("room");
    // The drag is scaled to the width: 100 up at 480, 75 at 360.
    drag("infoSheet", {0, -100.0 * GetParam().width / 480});
    picture("room-information");
    // This ends on the board, not at home: fileRepairs() taps a room straight away.
    back();
    back();
}

void Tour::fileRepairs()
{
    // 104 stays selected while actOn() adds 103, so one form books a repair for both.
    tap("room_104");
    actOn("103", "维修");
    type("txtRemark", "空调不制冷");
    tap("check");
    picture("repair");
    tap("endDateButton");
    picture("date");
    tap("DateSpinner/取消");
    submitAndConfirm();
    EXPECT_EQ(answer(), "操作提示: 操作成功");
    EXPECT_THAT(books("select rmno from repair order by rmno"), ElementsAre("103", "104"));

    actOn("105", "临时态");
    picture("temporary");
    submitAndConfirm();
    EXPECT_EQ(answer(), "操作提示: 修改临时态成功");
    EXPECT_THAT(texts("room_105"), Contains("临"));
    back();

    scrollTo("HomeView", "设备报修");
    tap("设备报修");
    picture("device-repair");
    tap("btnOK");
    EXPECT_EQ(answer(), "操作提示: 操作成功");
}

void Tour::answerARoomCheck()
{
    tap("tabBar/消息");
    picture("messages");
    tapBeginning("MessageView", "查房:102");
    picture("room-check");
    tap("查毕");
    type("txtRemark", "物品齐全");
    picture("room-check-end");
    tap("btnOK");
    EXPECT_EQ(answer(), "操作提示: 操作成功");
    EXPECT_THAT(books("select remark_answer from room_check where id = 802"),
                ElementsAre("物品齐全-移动端操作"));
    EXPECT_EQ(text("btnMsgNum"), "4");
    back();
}

void Tour::postTheMinibar()
{
    tap("迷你吧");
    dial("10");
    picture("keypad");
    // The space ends the room number, so a longer one such as 1010 does not match.
    tapBeginning("results", "101 ");
    tap("tabBar/酒水");
    tapBeginning("articlesList", "啤酒");
    tap("tabBar/饮料");
    tapBeginning("articlesList", "矿泉水");
    tapBeginning("articlesList", "可乐");
    picture("minibar");
    tap("btnAddPay");
    tap("line0/btnPlus");
    picture("cart");
    EXPECT_EQ(text("lblTotalValue"), "50.5元");
    tap("btnOK");
    EXPECT_EQ(answer(), "操作提示: 入账成功");
    // Three articles, one of them raised by the plus button, are booked as two charges: 28.5 + 22
    // = 50.5, the total shown in the cart.
    EXPECT_THAT(books("select accnt || ' ' || charge from account"),
                ElementsAre("3000000001 28.5", "3000000001 22"));
    back();

    openForRoom("入账查询", "101");
    picture("account");
    EXPECT_THAT(texts("list"), SizeIs(3));
    back();
}

void Tour::takeARentalBack()
{
    openForRoom("房态修改", "101");
    scrollTo("RoomScreen/list", "物品租赁");
    tap("物品租赁");
    tapBeginning("list", "雨伞");
    picture("rental");
    tap("btnReturn");
    EXPECT_EQ(answer(), "提示: 归还成功.");
    EXPECT_THAT(books("select sta from rental where id = 41"), ElementsAre("O"));
    // openForRoom() takes one back to undo and the rental list one more; callAColleague() needs
    // the tab bar.
    back();
    back();
}

void Tour::callAColleague()
{
    tap("tabBar/联系");
    picture("contacts");
    tap("员工电话");
    picture("staff");
    tapBeginning("list", "李晓梅");
    picture("call");
    answer("确认");
    // The list holds the whole day's addresses, so this also shows that no earlier step opened
    // one.
    EXPECT_THAT(device.urls, ElementsAre("tel:13800000001"));
    back();
}

TEST_P(Tour, AWorkingDay)
{
    // Both changes come before start(), so that the application meets the long texts from its
    // first screen.
    if (GetParam().hasLongTexts) {
        options.hotelName = "杭州西子湖畔国际会议中心度假大酒店贵宾楼";
        lengthenTheTexts();
    }
    start();
    resize(GetParam().width, GetParam().height);

    registerAndLogIn();
    runTheBoard();
    fileRepairs();
    answerARoomCheck();
    postTheMinibar();
    takeARentalBack();
    callAColleague();

    tap("tabBar/设置");
    picture("settings");
    logout();
    EXPECT_TRUE(shows("LoginScreen"));
    EXPECT_THAT(alerts(), IsEmpty());
}

// The phones' names end up in the test names, which allow only letters, digits and underscores and
// must differ. They also begin the names of the pictures, so "long" has its own although its size
// repeats 360x640.
INSTANTIATE_TEST_SUITE_P(On, Tour,
                         testing::Values(Phone{"480x854", 480, 854, false}, Phone{"360x640", 360, 640, false},
                                         Phone{"800x1280", 800, 1280, false}, Phone{"long", 360, 640, true}),
                         testing::PrintToStringParamName());

} // namespace
