/*
 * Walks through the guide pages, the drawer at the side and an alert that the back key cannot
 * close. Guide and drawer are opened straight through the view manager, then used by touch like
 * the rest of the app. The checks read which views are shown and what the alerts say.
 */
#include "support/AppTest.h"

#include "business/ServiceAnalysis.h"
#include "mediators/extras/TheAlert.h"
#include "util/AppMonitor.h"

namespace {

class Guide : public AppTest {
protected:
    bool isMarked(const QString& page) const { return item(page).property("checked").toBool(); }
};

class Drawer : public AppTest {
protected:
    void openDrawer()
    {
        beans().viewManager.addOverlayView("RightDrawerView");
        settle();
    }
};

class HoldingAlert : public AppTest {};

TEST_F(Guide, PagesAndIndicatorFollowEachOtherToTheLogin)
{
    start();
    beans().viewManager.setRootView("FirstGuideView");
    settle();
    screenshot("guide-1");
    EXPECT_TRUE(shows("Velmora软件") && isMarked("page1"));
    EXPECT_FALSE(shows("进入"));

    // Dragging to the left turns to the second page, and the indicator must follow; the tap on
    // page1 below tests the opposite direction.
    dragBetween({440, 400}, {40, 400});
    screenshot("guide-2");
    EXPECT_TRUE(shows("进入") && isMarked("page2"));
    EXPECT_FALSE(shows("Velmora软件") || isMarked("page1"));

    tap("page1");
    EXPECT_TRUE(shows("Velmora软件"));
    back();
    EXPECT_EQ(answer("取消"), "提示: 要退出程序吗？");
    tap("page2");

    resize(360, 500);
    screenshot("guide-small");
    // Half of the window's 360 is 180, so the button is still centred after the resize.
    EXPECT_NEAR(centreOf("okButton").x(), 180, 1);
    // The second tap comes while the guide is being left and must not disturb the login screen.
    doubleTap("进入");
    EXPECT_TRUE(shows("LoginScreen"));
    EXPECT_FALSE(shows("FirstGuideView"));
}

TEST_F(Drawer, TheUsersNameLeadsToTheTrafficFigures)
{
    login();
    ServiceAnalysis& traffic = ServiceAnalysis::getInstance();
    traffic.request = 2048;
    traffic.response = 512;
    // Ninety minutes after the start shows as 1.50 hours; the 2048 and 512 bytes above show as
    // 2.00KB and 0.50KB.
    clock.set(traffic.beginDate.addSecs(qint64(90) * 60));
    resize(360, 640);
    openDrawer();
    screenshot("drawer");
    EXPECT_THAT(texts("RightDrawerView"), ElementsAre("李晓梅", "系统设置", "提交日志", "注销"));

    tap("btnUsername");
    screenshot("drawer-traffic");
    EXPECT_EQ(answer(), "统计: 当前用户：李晓梅(HK1)\n系统始于：03-05 12:00:00\n累计时间：1.50小时\n"
                        "累计请求：2.00KB\n累计响应：0.50KB\n设备MAC地址："
                            + AppMonitor::macAddress.str());
}

TEST_F(Drawer, ItOpensTheSettingsAndLogsOutWithoutAsking)
{
    login();
    openDrawer();
    tap("btnSetting");
    EXPECT_TRUE(shows("MoreView"));

    tap("btnLogout");
    EXPECT_TRUE(shows("LoginScreen"));
    EXPECT_FALSE(shows("RightDrawerView"));

    // The drawer must show the new user's name, not the one from the earlier login.
    login("HK2");
    openDrawer();
    EXPECT_EQ(text("btnUsername"), "王小兰");
}

TEST_F(HoldingAlert, TheBackKeyWaitsForTheAnswer)
{
    login();
    tap("tabBar/设置");
    ViewManager& views = beans().viewManager;
    views.addPopUp<TheAlert>(views.backKey(), "请稍后再试", "提示", Alert::Buttons{{"确定"}});
    // The alert takes the back key without closing, and the view below stays; only after the
    // answer does the key lead home.
    back();
    EXPECT_TRUE(shows("MoreView"));
    EXPECT_EQ(answer(), "提示: 请稍后再试");

    back();
    EXPECT_TRUE(shows("HomeView"));
}

} // namespace
