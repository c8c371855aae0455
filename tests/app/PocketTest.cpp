// The phone in an attendant's pocket: the screen off, or another app in front.

#include "support/AppTest.h"

#include <QGuiApplication>

namespace {

class Pocket : public AppTest {
protected:
    void SetUp() override
    {
        login();
        // The window as context brings the count to the window's own thread, wherever the frame
        // was drawn, so a plain int will do.
        QObject::connect(window(), &QQuickWindow::frameSwapped, window(), [this] { ++frames; });
    }
    // Emits the signal by hand, as no real platform sends the app to the background here.
    static void goTo(Qt::ApplicationState state) { emit qGuiApp->applicationStateChanged(state); }

    int frames = 0;
};

TEST_F(Pocket, TheWindowDrawsNothingWhileThePollAndItsChimeGoOn)
{
    tap("tabBar/消息");
    device.sounds.clear();
    goTo(Qt::ApplicationSuspended);
    EXPECT_FALSE(window()->isVisible());
    // Reset after the window is hidden, so that frames drawn before do not count.
    frames = 0;

    server().clearJournal();
    server().sendMessage("MB", "101", "口袋里");
    wait(9s);
    // Nine seconds at one poll in three.
    EXPECT_THAT(server().calls("findRoomCheckReportInfoDtoBySearchDtoForPhone"), SizeIs(3));
    EXPECT_THAT(device.sounds, SizeIs(1));
    EXPECT_EQ(frames, 0);

    goTo(Qt::ApplicationActive);
    settle();
    EXPECT_TRUE(window()->isVisible());
    EXPECT_GT(frames, 0);
    EXPECT_THAT(texts("MessageView/list"), Contains("消息:口袋里"));
}

TEST_F(Pocket, AGlanceAwayFromTheWindowPausesNothing)
{
    // Inactive means that the focus is elsewhere while the window may still be in sight, so it
    // must stay visible, unlike when suspended.
    goTo(Qt::ApplicationInactive);
    EXPECT_TRUE(window()->isVisible());
    goTo(Qt::ApplicationActive);
    EXPECT_TRUE(window()->isVisible());
}

} // namespace
