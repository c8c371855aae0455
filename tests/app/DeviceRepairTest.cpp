/*
 * Fills in the device repair form on the running app and checks what the simulated hotel server
 * stored, which calls it got and which alerts came up. Tests reach the form from the home view
 * through open() and name fields by their object names. They read stored rows with books() and
 * sent calls with sent(). A successful save closes the form, so tests that save more than once tap
 * their way back in each time.
 */
#include "support/FormTest.h"

#include "support/Scene.h"
#include "util/DateUtils.h"

namespace {

class DeviceRepair : public FormTest {
protected:
    void open()
    {
        login();
        tap("设备报修");
    }

    bool showsCursorOf(const QString& field) const
    {
        // The cursor rectangle is in the field's own coordinates and must be mapped to the scene
        // before the comparison. A cursor that is only partly inside the shown part counts as
        // hidden.
        const QRectF cursor = item(field).mapRectToScene(item(field).property("cursorRectangle").toRectF());
        return scene::shownRect(&item(field)).contains(cursor);
    }
};

class DeviceRepairByGeneration : public DeviceRepair, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(, DeviceRepairByGeneration, testing::Bool());

TEST_P(DeviceRepairByGeneration, FilesWhatWasEnteredAndStartsAfreshNextTime)
{
    options.newGeneration = GetParam();
    server();
    clock.set(march(6, {1, 30})); // the night audit has not run yet
    open();
    // The period starts at the business date, still 5 March, and not at the clock's 6 March; it
    // ends a day later.
    EXPECT_EQ(period(), "2024-3-5 2024-3-6");
    pick("pickPart", "工程部");
    pick("pickReason", "管道堵塞");
    tap("checkImportant");
    tap("sms");
    moveDate("endDateButton", 2);
    type("txtRemark", "三楼<b>茶水间</b>\n地漏返水");
    type("txtReporter", "李晓梅");
    // Only digits and the hyphen survive: 0571-a88 8# is stored as 0571-888.
    type("txtPhone", "0571-a88 8#");
    screenshot("device-repair");
    tap("btnOK");
    EXPECT_EQ(answer(), "操作提示: 操作成功");
    EXPECT_TRUE(shows("HomeView"));

    // The second report is sent untouched, so its row shows the defaults and proves that nothing
    // of the first was carried over.
    tap("设备报修");
    tap("btnOK");

    // The journal is asked for the base name and finds the call of either generation; the
    // operation field holds the name as sent, with a 2 for the new one.
    const QList<sim::Call> calls = server().calls("saveRepairBase");
    ASSERT_THAT(calls, SizeIs(2));
    EXPECT_EQ(calls[0].operation, GetParam() ? "saveRepairBase2" : "saveRepairBase");
    EXPECT_EQ(calls[0].plainArguments[1], amf::Value(1));
    // In the raw strings \n stays a backslash and an n, which is how json_array writes the line
    // break in the remark.
    EXPECT_THAT(
        books("select json_array(rmno, is_room, dept, dept_descript, reason, remark, reporter, phone, "
              "is_urgent, repairer, sdatetime, edatetime) from repair"),
        ElementsAre(R"([null,"F","EN","工程部","D03","三楼<b>茶水间</b>\n地漏返水","李晓梅","0571-888",)"
                    R"("T","ZiruVerSms","2024-03-05 00:00:00","2024-03-08 00:00:00"])",
                    R"([null,"F","HK","客房部","D01","","","",)"
                    R"("F","","2024-03-05 00:00:00","2024-03-06 00:00:00"])"));
}

TEST_F(DeviceRepair, RefusesOneGapAfterAnother)
{
    login();
    TheModel& model = beans().theModel;
    // Copied before the lists are reset, so that each can be put back by itself later.
    const HotelData loaded = model;
    // Presses OK, keeps the alert, then leaves and reopens the form. The alert therefore belongs
    // to the form opened earlier, and a change to the model shows only from the next call on.
    const auto refusal = [this] {
        tap("btnOK");
        const QString alert = answer();
        tap("btnBack");
        tap("设备报修");
        return alert;
    };
    DateUtils::setBizDate({});
    model.departments.reset();
    model.maintReasons.reset();
    tap("设备报修");

    // The open form was built without a business date and is refused for that; the new date serves
    // the form that refusal() opens next.
    DateUtils::setBizDate(march(5));
    EXPECT_EQ(refusal(), "错误: 请选择有效开始日期和结束日期");
    moveDate("endDateButton", -3);
    // Three days back from 6 March would be 3 March, but the end stops at the start. Equal dates
    // can thus be chosen, yet saving refuses them.
    EXPECT_EQ(period(), "2024-3-5 2024-3-5");
    EXPECT_EQ(refusal(), "错误: 开始日期不能大于等于结束日期");
    EXPECT_EQ(text("pickPart") + text("pickReason"), "部门原因");
    model.departments = loaded.departments;
    EXPECT_EQ(refusal(), "错误: 请选择部门");
    model.maintReasons = loaded.maintReasons;
    model.deptMaintReasons.reset();
    EXPECT_EQ(refusal(), "错误: 请选择原因");

    EXPECT_EQ(text("pickReason"), "空调故障") << "the rooms' reasons stand in for the devices'";
    EXPECT_THAT(sent("saveRepairBase"), IsEmpty());
}

TEST_F(DeviceRepair, TheStartOnlyMovesForwardAndPushesTheEnd)
{
    open();
    moveDate("endDateButton", 2);
    // From 5 to 8 March, moving the start to the 6th leaves the end alone. Moving it on to the 8th
    // would make both equal, so the end goes to the 9th. After that a step back to the 7th is not
    // taken, although it lies after the business date.
    moveDate("begDateButton", 1);
    EXPECT_EQ(period(), "2024-3-6 2024-3-8");
    moveDate("begDateButton", 2);
    EXPECT_EQ(period(), "2024-3-8 2024-3-9");
    moveDate("begDateButton", -1);
    moveDate("begDateButton", 3, "取消");
    EXPECT_EQ(period(), "2024-3-8 2024-3-9");

    tap("begDateButton");
    screenshot("date-spinner");
    // One back key closes the spinner and the form below it.
    back();
    EXPECT_FALSE(shows("DateSpinner"));
    EXPECT_TRUE(shows("HomeView"));
}

TEST_F(DeviceRepair, AHeldArrowRepeatsUntilItsOwnFingerLifts)
{
    open();
    tap("endDateButton");
    const QPointF down = centreOf("dayStepper/nexButton");
    const QPointF up = centreOf("dayStepper/preButton");
    press(down);
    // The press itself steps from 6 to 7 at once; repeating begins after 500 ms.
    wait(499ms);
    EXPECT_EQ(text("dayStepper/curLabel"), "7");
    wait(1ms);
    EXPECT_EQ(text("dayStepper/curLabel"), "8");

    // A second finger taps the other arrow and the first slides off its own; neither may end the
    // hold. Only the first finger's release does, and the further second adds nothing.
    press(up, 1);
    release(up, 1);
    const QPointF aside = centreOf("monthStepper/curLabel");
    move(down, aside);
    wait(300ms);
    release(aside);
    wait(1s);
    EXPECT_THAT(texts("dayStepper"), ElementsAre("10", "11", "12"));
    // The middle label is the chosen day, so two quick taps take 11 to 9.
    doubleTap("dayStepper/preButton");
    EXPECT_EQ(text("dayStepper/curLabel"), "9");

    // Held long enough, the day stops at 31 with a blank after it and does not run into April.
    press(down);
    wait(3s);
    EXPECT_THAT(texts("dayStepper"), ElementsAre("30", "31", " "));
    // The form goes away while the arrow is still held, so the release finds no button.
    back();
    wait(1s);
    release(down);
    EXPECT_TRUE(shows("HomeView"));
}

TEST_F(DeviceRepair, APastedReporterStopsAtItsLengthOnAWholeCharacter)
{
    // As a person sees them: a flag is two letters, a family three people joined.
    const QString flag = "🇨🇳", family = "👨‍👩‍👧";
    // The limit is 20 units of UTF-16. Nine of the rare characters make 1 + 18 = 19, and a tenth
    // would make 21. A flag takes four units, the family eight, and the last e with its accent
    // two, so each of these would also end at 21 and is left out whole.
    const std::pair<QString, QString> pastes[]{
        {"王" + QString("𠮷").repeated(12), "王" + QString("𠮷").repeated(9)}, // 25 units of UTF-16
        {"王" + flag.repeated(5), "王" + flag.repeated(4)},
        {QString(13, u'王') + family, QString(13, u'王')},
        {QString(19, u'王') + "e\u0301", QString(19, u'王')},
    };
    open();
    for (const auto& [pasted, kept] : pastes) {
        tap("txtReporter");
        input(pasted);
        tap("btnOK");
        answer();
        EXPECT_THAT(books("select reporter from repair order by rowid desc limit 1"), ElementsAre(kept));
        tap("设备报修");
    }
}

TEST_F(DeviceRepair, FieldsStopAtTheirLengthWithoutLosingWhatWasThere)
{
    open();
    type("txtReporter", QString(21, u'王'));
    type("txtPhone", QString(21, u'1'));
    tap("txtRemark");
    // The remark holds 510 units. 急 makes 511, the flame needs two more and does not fit, and 啊 is
    // dropped with it. The old ending must not be pushed out to make room.
    const QString ending = QString(509, u'水') + "完";
    input(ending);
    item("txtRemark").setProperty("cursorPosition", 0);
    input("急🔥啊");
    tap("btnOK");
    EXPECT_THAT(books("select length(reporter) || ' ' || length(phone) || ' ' || remark from repair"),
                ElementsAre("20 20 急" + ending));
}

TEST_F(DeviceRepair, ALatinDepartmentShrinksOrElidesButKeepsItsWordsWhole)
{
    const struct {
        const char* code;
        QString name;
        int lines;
        bool elided;
    } departments[]{
        {"HK", "Housekeeping", 1, false}, // a word wider than the field at the body's size
        {"EN", "Engineering department", 2, false},
        {"FO", "Maintenance engineering and facilities management department", 3, true},
    };
    // The names must be changed before open(), because the lists are loaded at login.
    for (const auto& department : departments)
        server().execute(QString("update department set descript = '%1' where code = '%2'")
                             .arg(department.name, department.code));
    open();
    for (const auto& [code, name, lines, elided] : departments) {
        SCOPED_TRACE(name.toStdString());
        pick("pickPart", name);
        screenshot(QString("device-repair-department-%1").arg(code));
        const QQuickItem& label = *item("pickPart").property("contentItem").value<QQuickItem*>();
        EXPECT_EQ(label.property("text").toString(), name);
        EXPECT_EQ(label.property("lineCount").toInt(), lines);
        EXPECT_EQ(label.property("truncated").toBool(), elided);
        EXPECT_LE(label.property("paintedWidth").toReal(), label.width());
        EXPECT_LE(label.property("paintedHeight").toReal(), label.height());
        // The label's right edge must not reach past the left edge of the check box.
        EXPECT_LE(label.mapToScene({label.width(), 0}).x(), item("checkImportant").mapToScene({}).x());
    }
}

/// Tests have no input method. This one commits its word when the field is left, as a phone's does.
struct Composer : QObject {
    bool eventFilter(QObject* field, QEvent* event) override
    {
        // The filter runs before the field handles the loss of focus, so the word is committed
        // first. Returning false lets the field have the event as well.
        if (event->type() == QEvent::FocusOut) {
            QInputMethodEvent commit;
            commit.setCommitString(field->property("preeditText").toString());
            QCoreApplication::sendEvent(field, &commit);
        }
        return false;
    }
};

TEST_F(DeviceRepair, AWordStillBeingComposedIsSentToo)
{
    open();
    Composer composer;
    for (const QString field : {"txtRemark", "txtReporter"}) {
        item(field).installEventFilter(&composer);
        tap(field);
        // 三楼 is committed while 小王 is still being composed; both must be in the stored row.
        input("三楼", "小王");
        // As a screen reader presses it, which moves no focus.
        QMetaObject::invokeMethod(&item("btnOK"), "clicked");
        settle();
        answer();
        tap("设备报修");
    }
    EXPECT_THAT(books("select remark || '|' || reporter from repair"), ElementsAre("三楼小王|", "|三楼小王"));
}

TEST_F(DeviceRepair, WhatIsBeingTypedStaysAboveTheKeyboard)
{
    // HK and D01 are what an untouched form shows, so the long names appear without a pick.
    server().execute("update department set descript = '工程维修与能源管理部' where code = 'HK'");
    server().execute("update reason set descript = '客用电梯轿厢照明及楼层按钮面板同时失灵，需厂家到场检修' "
                     "where code = 'D01'");
    open();
    resize(360, 640);
    screenshot("device-repair-small");
    tap("txtPhone");
    // Shrinking the window from 640 to 360 stands in for the keyboard opening.
    resize(360, 360);
    EXPECT_TRUE(showsCursorOf("txtPhone"));

    resize(360, 640);
    tap("txtRemark");
    resize(360, 360);
    for (int line = 0; line < 14; ++line) {
        input("\n走廊尽头");
        EXPECT_TRUE(showsCursorOf("txtRemark")) << line;
    }
    screenshot("device-repair-keyboard");
    item("txtRemark").setProperty("cursorPosition", 0);
    settle();
    EXPECT_TRUE(showsCursorOf("txtRemark"));
    scrollTo("mainScrollContainer", "txtPhone");
    EXPECT_FALSE(showsCursorOf("txtRemark")) << "a finger on the remark scrolls the form";
}

} // namespace
