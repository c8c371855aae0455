/*
 * Checks that settings and the list of hotels survive in storage and read back in a usable form.
 * Through `run`, a test builds a new controller over the same folder for each step, while `model`
 * carries the code of the loaded hotel, which selects whose options are read and written.
 */
#include "controllers/ShareObjectController.h"

#include "models/TheModel.h"
#include "support/Printers.h"
#include "util/ServerUrlUtil.h"

#include <QTemporaryDir>

using testing::ElementsAre;

namespace {

class Settings : public testing::Test {
protected:
    Settings() { model.hotelCode = "H1"; }

    /// Each use is a new run, so that only what has reached the device counts.
    ShareObjectController run() const { return {folder.path(), model}; }

    static QStringList hotelsOf(const ShareObjectController& settings)
    {
        QStringList hotels;
        for (const RegisterHotel& hotel : settings.getHotels())
            hotels.append(hotel.descript.str() + ' ' + hotel.url.str() + ' ' + hotel.kespContext.str());
        return hotels;
    }

    QTemporaryDir folder;
    TheModel model;
};

} // namespace

TEST_F(Settings, ListEachHotelOnceWithTheNewestFirst)
{
    run().registerHotel({"A", "旧名", "浙江", "杭州", "http://a/"});
    run().registerHotel({"B", "山景", "", "", "http://b/razaduvu,http://dropped/"});
    EXPECT_EQ(ServerUrlUtil::kespContext, "razaduvu");
    run().registerHotel({"A", "湖畔", "浙江", "杭州", "a1,a2"});
    // An entry with too few fields adds nothing, yet the call still returns the list, which holds
    // two hotels.
    EXPECT_EQ(run().registerHotel({"C", "too few"}).value().size(), 2);
    EXPECT_THAT(hotelsOf(run()), ElementsAre("湖畔 a1,a2 kesp", "山景 http://b/ razaduvu"));
}

TEST_F(Settings, AHotelThatCannotBeStoredIsNotRegistered)
{
    // `/dev/null` is no folder, so nothing can be created below it and storing has to fail.
    ShareObjectController settings("/dev/null/storage", model);
    EXPECT_FALSE(settings.registerHotel({"B", "山景", "", "", "http://b/razaduvu"}));
    // The failure leaves both the list in memory and the context unchanged, although the address
    // names `razaduvu`.
    EXPECT_TRUE(settings.getHotels().isEmpty());
    EXPECT_EQ(ServerUrlUtil::kespContext, "kesp");
}

TEST_F(Settings, OptionsBelongToTheLoadedHotel)
{
    run().setRmchkCo(false);
    run().setSearchFromPhone(true);
    run().setLastAsyncTime(1709611200123);
    // The address is kept under the code passed in, H2, although H1 is loaded.
    run().setHotelFastUrl("H2", "http://fast/");
    EXPECT_FALSE(run().rmchkCo());
    EXPECT_TRUE(run().rmchkCi());
    EXPECT_TRUE(run().searchFromPhone());
    EXPECT_EQ(run().lastAsyncTime(), 1709611200123);
    // This flag was never set here: its default has been stored as text, the name followed by 1,
    // under a key that starts with the hotel's code.
    EXPECT_EQ(run().so.value("H1_rmchkCi").toString(), "rmchkCi1");

    model.hotelCode = "H2";
    EXPECT_TRUE(run().rmchkCo());
    EXPECT_FALSE(run().searchFromPhone());
    EXPECT_EQ(run().lastAsyncTime(), 0);
    EXPECT_EQ(run().getHotelFastUrl("H2"), "http://fast/");
    EXPECT_EQ(run().getHotelFastUrl("H1"), "");
}

TEST_F(Settings, OddStoredValuesReadAsHarmlessOnes)
{
    const std::pair<const char*, QJsonValue> odd[]{
        {"H1_lastAsyncTime", -5},    {"H1_cycleAsyncDate", "7"}, {"H1_displaySearchHistoryCount", 0},
        {"H1_tipBeforeCall", "yes"}, {"hotellist", 3},           {"loginInfo", "?!"}};
    for (const auto& [key, value] : odd)
        run().so.setValue(key, value);
    EXPECT_EQ(run().lastAsyncTime(), 0);
    EXPECT_EQ(run().cycleAsyncDate(), 10);
    EXPECT_EQ(run().dispalySearchHistoryCount(), 10);
    EXPECT_FALSE(run().callTip());
    // Reading falls back without repairing what is stored.
    EXPECT_EQ(run().so.value("H1_tipBeforeCall").toString(), "yes");
    EXPECT_TRUE(run().getHotels().isEmpty());
    EXPECT_EQ(run().loginInfo(), "");
}

TEST_F(Settings, WhetherAPasswordMayBeKeptIsReadAndWrittenInItsStoredForm)
{
    EXPECT_FALSE(run().mayHoldPassword()) << "settings from before the mark was in them";
    const std::pair<QJsonValue, bool> stored[]{
        {"keptPassword1", true}, {"keptPassword0", false}, {"yes", false}, {1, false}};
    for (const auto& [value, mayHold] : stored) {
        run().so.setValue("keptPassword", value);
        EXPECT_EQ(run().mayHoldPassword(), mayHold) << testing::PrintToString(value);
    }
    for (const bool mayHold : {true, false}) {
        run().setMayHoldPassword(mayHold);
        EXPECT_EQ(run().so.value("keptPassword"), mayHold ? "keptPassword1" : "keptPassword0");
    }
}

TEST_F(Settings, TheLoginLineIsStoredScrambled)
{
    run().setLoginInfo("-i=H001 -u=李 -s=0");
    EXPECT_EQ(run().loginInfo(), "-i=H001 -u=李 -s=0");
    EXPECT_THAT(run().so.value("loginInfo").toString(), testing::Not(Holds("-i=")));
}

TEST_F(Settings, TheSearchHistoryGivesItsNewestEntriesOnce)
{
    const SearchData room{.isRoom = true, .roomNo = "101", .roomType = "DK"};
    const SearchData contact{.isServerContacts = true, .contactsPhone = "6000"};
    for (const SearchData& entry : {SearchData(), contact, room, contact, contact})
        run().setSearchHistory(entry);
    // Newest first and without repeats, the contact and the room fill the limit of two, so the
    // blank entry, the oldest, has no place.
    run().setDispalySearchHistoryCount(2);
    EXPECT_THAT(run().getSearchHistory(), ElementsAre(contact, room));
}
