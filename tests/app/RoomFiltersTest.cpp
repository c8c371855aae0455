/*
 * Checks the rules of the room board without starting the app: which rooms a filter lets through,
 * how filters are labelled and counted, which icons a room shows, and how a filtered view refers
 * to its list. The rooms are built from named fields as a server record would carry them, then
 * handed to the filter or icon function. The expected strings give the codes or icons in a fixed
 * order, so one comparison covers both what passes and what does not.
 */
#include "support/AppTest.h"

#include "mediators/board/RoomFilters.h"
#include "mediators/board/RoomStatusIcon.h"
#include "util/MyCollectionDataDescriptor.h"

namespace {

RealTimeRoomSta roomWith(amf::Members members)
{
    RealTimeRoomSta room;
    // Fields that a case leaves out keep the defaults of a new room, so the cases name only what
    // matters to them.
    amf::RecordFiller<RealTimeRoomSta>().fill(room, amf::Value::map(std::move(members)));
    return room;
}

TEST(RoomFilters, EachPassesItsRoomsOnly)
{
    // Codes that pass are joined in this order, so the expected texts must follow it. The last
    // code has no filter of its own and must let no room through.
    const QStringList codes =
        QString("inCleanRm inDirtyRm cleanRm dirtyRm ooRm osRm isRm jArr jDep rclock FL_1 grp zd "
                "zdcs vip mem msg com long hse foreign linkRoom limit secrecy tmp unknown")
            .split(' ');
    // T and Y both set a flag, F does not. Floor 11 does not pass FL_1, so the floor is compared
    // whole. The second room is vacant, and its VIP and departure flags pass no filter, while its
    // tmp flag does.
    const std::pair<amf::Members, QString> cases[]{
        {{{"roomSta", "R"}, {"occSta", "O"}, {"floor", "1"}, {"isVip", "F"}}, "inCleanRm FL_1"},
        {{{"roomSta", "D"}, {"occSta", "V"}, {"floor", "11"}, {"isVip", "T"}, {"isDep", "T"}, {"isTmp", "Y"}},
         "dirtyRm tmp"},
        {{{"roomSta", "R"}, {"isArr", "T"}, {"reserType", "D"}}, "jArr"},
        {{{"roomSta", "O"}, {"occSta", "O"}, {"isArr", "Y"}, {"isDep", "Y"}, {"reserType", "P"}},
         "ooRm rclock zdcs"},
        {{{"roomSta", "S"}, {"occSta", "O"}, {"isDep", "T"}, {"reserType", "D"}, {"feature", "1"}},
         "osRm jDep rclock zd hse"},
        {{{"roomSta", "I"},
          {"occSta", "O"},
          {"reserType", "G"},
          {"feature", "2"},
          {"isVip", "Y"},
          {"isFree", "T"},
          {"isUnion", "T"}},
         "isRm grp vip com long linkRoom"},
        {{{"occSta", "O"},
          {"isMember", "T"},
          {"isMessage", "T"},
          {"isForeign", "T"},
          {"isExceedLimit", "T"},
          {"isSecret", "T"}},
         "mem msg foreign limit secrecy"},
    };
    for (const auto& [members, expected] : cases) {
        QStringList passed;
        for (const QString& code : codes) {
            if (roomFilters::roomsFilterFun(code)(roomWith(members)))
                passed.append(code);
        }
        EXPECT_EQ(passed.join(' '), expected);
    }
}

TEST(RoomFilters, LabelsTakeTheSchemesNamesAndUnnamedOnesNoCount)
{
    HotelData hotel;
    hotel.roomStaClass.emplace().cleanName = "可售";
    // The text "null" counts as no name, so the dirty filter keeps its standard label 空脏, while
    // the clean one becomes 可售.
    hotel.roomStaClass->dirtyName = "null";
    hotel.roomFilter = {{"all"}, {"cleanRm"}, {"dirtyRm"}, {"vip", "贵宾"}, {"FL_", "", "无名"}};
    hotel.rooms = {roomWith({{"roomSta", "R"}, {"occSta", "V"}})};
    // Counting twice shows that labels are built afresh: "所有\n1" must not grow into "所有\n1\n1".
    for (int loads = 0; loads < 2; ++loads)
        roomFilters::count(hotel);

    QStringList labels;
    for (const RoomFilter& filter : hotel.roomFilter)
        labels.append(filter.descript);
    // The single room is clean and vacant, which gives 1 for all, 1 for clean and 0 for dirty. 贵宾
    // was given no third field and stays without a count; the floor filter takes its label from
    // that field.
    EXPECT_THAT(labels, ElementsAre("所有\n1", "可售\n1", "空脏\n0", "贵宾", "无名\n0"));
}

TEST(RoomFlags, TheWeightiestOfASlotWins)
{
    using Icon = RoomStatusIcon;
    // Flags compete for a slot, and one icon is shown in it. In the second case four slots are
    // filled at once. In the fifth and sixth the room is free of charge, but the icon of its
    // feature is the one that shows.
    const std::pair<amf::Members, QStringList> cases[]{
        {{{"occSta", "V"}, {"isArr", "T"}, {"isDep", "T"}, {"isVip", "T"}, {"isTmp", "T"}},
         {Icon::JD, Icon::TMP}},
        {{{"occSta", "O"}, {"isDep", "Y"}, {"isMessage", "T"}, {"reserType", "G"}, {"isVip", "T"}},
         {Icon::JL, Icon::MESSAGE, Icon::Tuan, Icon::VIP}},
        {{{"occSta", "O"}, {"reserType", "D"}, {"isMember", "T"}, {"isTmp", "T"}, {"isForeign", "T"}},
         {Icon::ZD, Icon::FOREIGN}},
        {{{"occSta", "O"}, {"reserType", "P"}, {"isLive", "T"}}, {}},
        {{{"occSta", "O"}, {"isFree", "T"}, {"feature", "1"}}, {Icon::ZY}},
        {{{"occSta", "O"}, {"isFree", "T"}, {"feature", "2"}}, {Icon::CB}},
    };
    for (const auto& [members, expected] : cases) {
        RealTimeRoomSta room = roomWith(members);
        EXPECT_THAT(Icon::slotsOf(room), testing::Each(Icon::Default))
            << "a room without a state has no flags";
        // The same room gets its state only now, so the check above differs from the one below in
        // nothing else.
        room.roomSta = "R";
        QStringList shown = Icon::slotsOf(room);
        // Empty slots are dropped, so the comparison covers the icons and their order but not the
        // slot that each stands in.
        shown.removeAll(Icon::Default);
        EXPECT_EQ(shown, expected);
    }
}

TEST(RoomFilters, ALongerTextIsNoStateOrKindButSetsAFlag)
{
    // States and kinds must match as a whole: RR is not clean, GG is no group, and 12 is neither
    // feature 1 nor 2. For a flag a longer text counts as set, so even FF makes a VIP, although F
    // alone does not.
    const RealTimeRoomSta room = roomWith({{"roomSta", "RR"},
                                           {"occSta", "O"},
                                           {"isArr", "TT"},
                                           {"isVip", "FF"},
                                           {"reserType", "GG"},
                                           {"feature", "12"}});
    QStringList passed;
    for (const QString& code : QString("all inCleanRm cleanRm jArr vip grp hse long").split(' ')) {
        if (roomFilters::roomsFilterFun(code)(room))
            passed.append(code);
    }
    EXPECT_EQ(passed.join(' '), "all vip");

    QStringList shown = RoomStatusIcon::slotsOf(room);
    shown.removeAll(RoomStatusIcon::Default);
    EXPECT_THAT(shown, ElementsAre(RoomStatusIcon::JD, RoomStatusIcon::VIP))
        << "a state of two letters has flags";

    RealTimeRoomSta unoccupied = room;
    // OV begins like the occupied state but is not equal to it, so the VIP filter turns the room
    // away.
    unoccupied.occSta = "OV";
    EXPECT_FALSE(roomFilters::roomsFilterFun("vip")(unoccupied));
}

TEST(FilteredView, CountsPositionsInTheViewAndSharesTheItemsOfTheList)
{
    const QList<int> shared{1, 2, 3, 4};
    const MyCollectionDataDescriptor<int> even(shared, [](int number) { return number % 2 == 0; });
    ASSERT_EQ(even.getLength(), 2);
    // Addresses are compared, not values: position 0 of the view is the 2 at index 1 of the list
    // itself. Both lists must stay const, since a QList that is shared copies its items on
    // non-const access.
    EXPECT_EQ(&even.getItemAt(0), &shared[1]);
    EXPECT_EQ(&even.getItemAt(1), &shared[3]);
}

} // namespace
