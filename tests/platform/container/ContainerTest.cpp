/*
 * Checks that a list model tells its views exactly what changed, and that presses of the back key
 * reach the right handler. The model is compared with a plain list kept up to date from its
 * signals alone. The key tests feed events straight into the filter and control subscriptions
 * through the lifetime of their owners.
 */
#include "platform/container/BackKey.h"
#include "platform/container/ItemModel.h"
#include "support/Printers.h"

#include <QAbstractItemModelTester>
#include <QKeyEvent>
#include <QRandomGenerator>

namespace {

struct Room {
    int number;
    int state;

    bool operator==(const Room&) const = default;
};

class Rooms : public testing::Test {
protected:
    // Reads the row through role names, as a view does, and not from the items.
    Room at(int row) const
    {
        const auto role = [&](const char* name) {
            return model.index(row).data(model.roleNames().key(name)).toInt();
        };
        return {role("number"), role("state")};
    }

    ItemModel<Room> model{{"number", &Room::number}, {"state", [](const Room& room) { return room.state; }}};
    // Declared after the model it watches, so it is destroyed first. It checks the model's signals
    // on its own and prints what it finds wrong.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Warning};
};

} // namespace

TEST_F(Rooms, AViewThatFollowsTheSignalsOfAnUpdateShowsTheNewList)
{
    QList<Room> view;
    // These handlers use only the first row of a signal, so the view keeps up only if each signal
    // covers a single row. The row is read during the signal and must hold its new content by
    // then.
    QObject::connect(&model, &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex&, int row) { view.insert(row, at(row)); });
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved,
                     [&](const QModelIndex&, int row) { view.removeAt(row); });
    QObject::connect(&model, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& index) { view[index.row()] = at(index.row()); });

    QRandomGenerator random(1);
    for (int round = 0; round < 300; ++round) {
        // Zero to seven rooms with numbers from 0 to 5, so empty lists occur and seven rooms must
        // repeat a number. The fixed seed makes a failing round repeatable.
        QList<Room> rooms(random.bounded(8));
        for (Room& room : rooms)
            room = {random.bounded(6), random.bounded(100)}; // some numbers come twice
        model.update(rooms, &Room::number);
        ASSERT_EQ(model.items(), rooms) << "round " << round;
        ASSERT_EQ(view, rooms) << "round " << round;
    }
}

TEST_F(Rooms, ARowThatStaysInTheListIsNotRebuilt)
{
    model.reset({{101, 0}, {102, 0}, {103, 0}});
    // Room 103. Dropping 102 and adding 99 and 100 in front moves it from row 2 to row 3; had it
    // been removed and inserted again, this index would be invalid, with row -1.
    const QPersistentModelIndex watched = model.index(2);
    model.update({{99, 0}, {100, 0}, {101, 0}, {103, 7}, {104, 0}}, &Room::number);
    ASSERT_EQ(watched.row(), 3);
    EXPECT_EQ(at(3).state, 7);
    EXPECT_EQ(model.find(5), nullptr);
}

TEST(BackKey, EachPressGoesToTheNewestLivingHandlerOfTheHighestPriority)
{
    BackKey backKey;
    QString taken;
    // The returned owner is the subscription's lifetime: destroying it ends the subscription.
    const auto subscribe = [&](BackKey::Priority priority, char mark) {
        auto owner = std::make_unique<QObject>();
        backKey.subscribe(owner.get(), priority, [&taken, mark] { taken += mark; });
        return owner;
    };
    // A held key: press, automatic repeat, release. All three must be taken, yet the handler may
    // run only once.
    const auto press = [&](Qt::Key key) {
        QKeyEvent down(QEvent::KeyPress, key, {});
        QKeyEvent repeat(QEvent::KeyPress, key, {}, {}, true);
        QKeyEvent up(QEvent::KeyRelease, key, {});
        return backKey.eventFilter(nullptr, &down) && backKey.eventFilter(nullptr, &repeat)
               && backKey.eventFilter(nullptr, &up);
    };

    auto dropDown = subscribe(BackKey::Priority::DropDown, 'd');
    const auto older = subscribe(BackKey::Priority::Screen, 'o');
    auto newer = subscribe(BackKey::Priority::Screen, 'n');
    auto overlay = std::make_unique<QObject>();
    backKey.hold(overlay.get());
    // The overlay takes the first press without a mark; then come d and n, each owner dying after
    // its press. Escape finds only the older screen left, which gives "dno".
    for (auto* owner : {&overlay, &dropDown, &newer}) {
        EXPECT_TRUE(press(Qt::Key_Back));
        owner->reset();
    }
    EXPECT_TRUE(press(Qt::Key_Escape));
    EXPECT_FALSE(press(Qt::Key_Backspace));
    EXPECT_EQ(taken, "dno");
}
