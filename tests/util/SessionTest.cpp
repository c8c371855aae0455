/*
 * Tests the rights and the identity of a session, and the device id that outlasts it. The session
 * lives in static state: until a token is set, UserManager answers from a test identity, and
 * afterwards from what was set. The device id is read back through newly opened stores, so that
 * the stored value is what is compared.
 */
#include "platform/device/LocalStore.h"
#include "support/Printers.h"
#include "util/AppMonitor.h"
#include "util/UUIDUtil.h"
#include "util/UserManager.h"

#include <QTemporaryDir>

TEST(Rights, AreWholeCodesInAnyCase)
{
    UserManager::setToken("token");
    // Blanks in the granted list count, so " rsv!map" does not grant "rsv!map", while blanks in
    // the question are dropped. A part such as "rmsta" or "hs!repchk!open" does not match the
    // longer code either.
    UserManager::setAuthCodeString("rmsta!rmsta,hs!repchk!openOver, rsv!map");
    EXPECT_EQ(UserManager::checkAuth("RMSTA!RMSTA, hs!repchk!openover,rmsta,hs!repchk!open,rsv!map"),
              "11000");
    // With true there is one digit for the whole list, 1 only when every code is granted.
    EXPECT_EQ(UserManager::checkAuth("rmsta!rmsta, rsv!map", true), "0");
    EXPECT_EQ(UserManager::checkAuth("rmsta!rmsta, hs!repchk!openOver", true), "1");
}

TEST(Rights, NeverOutliveTheirUser)
{
    // Holds only while no token has been set in this process.
    EXPECT_EQ(UserManager::checkAuth("act!postingarticle"), "1"); // the test identity's
    UserManager::setToken("token");
    EXPECT_EQ(UserManager::checkAuth("act!postingarticle"), "0");
    UserManager::setAuthCodeString("act!postingarticle");
    EXPECT_EQ(UserManager::checkAuth("act!postingarticle,rsv!map"), "10");
    // A new list replaces the old one and is not added to it.
    UserManager::setAuthCodeString("rsv!map");
    EXPECT_EQ(UserManager::checkAuth("act!postingarticle,rsv!map"), "01");
}

TEST(Session, AnswersFromTheTestIdentityOnlyUntilATokenIsSet)
{
    Hotel hotel;
    hotel.id = 9;
    // The hotel is stored but stays hidden behind the test identity, which answers 1 until the
    // token is set below.
    UserManager::setHotel(hotel);
    const Text hotelToken = UserManager::getToken();
    EXPECT_THAT(hotelToken.str().toStdString(), testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(UserManager::getHotelId(), 1);
    EXPECT_EQ(UserManager::getWorkStationIp(), "192.168.0.1;192.168.0.2");
    EXPECT_EQ(UserManager::getUserCode(), Text());
    EXPECT_EQ(UserManager::getCashier(), 1);
    EXPECT_EQ(UserManager::getLoginType(), "LOGIN_TYPE_HOTEL");
    EXPECT_EQ(UserManager::getBuildingStr(), "*");
    UserManager::setLoginType("LOGIN_TYPE_GROUP");
    EXPECT_EQ(UserManager::getLoginType(), "LOGIN_TYPE_GROUP");
    EXPECT_NE(UserManager::getToken(), hotelToken);
    EXPECT_EQ(UserManager::getHotelId(), 0);

    // Even an empty token ends the test identity; now hotel 9 shows, and what was never set is
    // empty, zero or NaN.
    UserManager::setToken("");
    EXPECT_EQ(UserManager::getHotelId(), 9);
    EXPECT_TRUE(std::isnan(UserManager::getHotelGroupId()));
    EXPECT_EQ(UserManager::getUserName(), Text());
    EXPECT_EQ(UserManager::getWorkStationIp(), Text());
    EXPECT_EQ(UserManager::getCashier(), 0);
}

TEST(DeviceId, IsMadeOnceAndKept)
{
    const QTemporaryDir folder;
    const auto store = [&] { return LocalStore(folder.path(), "com.velmora.uuid"); };
    // An empty entry counts as no id, so a new one must be made and stored over it.
    store().setValue("comvelmorauuid", "");
    const QString id = UUIDUtil::getUUID(folder.path());
    EXPECT_THAT(id.toStdString(), testing::MatchesRegex("IOS-[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}"));
    EXPECT_EQ(store().value("comvelmorauuid").toString(), id);

    // The stored id must win over the one made a moment ago in the same process.
    store().setValue("comvelmorauuid", "IOS-OF-AN-EARLIER-RUN");
    AppMonitor::start(folder.path());
    EXPECT_EQ(AppMonitor::macAddress, "IOS-OF-AN-EARLIER-RUN");
}

TEST(DeviceId, LastsForTheRunWhenItCannotBeStored)
{
    // /dev/null is no folder, so nothing can be stored beneath it. The id must still have its full
    // form, "IOS-" and 36 characters, and stay the same on the next call.
    const QString id = UUIDUtil::getUUID("/dev/null/storage");
    EXPECT_EQ(id.size(), 40);
    EXPECT_EQ(UUIDUtil::getUUID("/dev/null/storage"), id);
}
