/*
 * Puts three forms through the same save tests: a second tap, failures followed by another try,
 * and answers that arrive after the form was left. The Form table holds what differs between them,
 * namely the operation, the alerts and whether a question comes first. SetUp() logs in and opens
 * the form for two rooms, submit() presses through to the call, and releaseAnswers() lets held
 * replies arrive.
 */
#include "support/FormTest.h"

namespace {

// Told when no answer came, because the save may or may not have been carried out.
constexpr auto unknown = "错误: 网络异常，操作结果未知，请刷新后核对";

struct Form {
    const char* screenId;
    const char* operation;
    const char* success;
    const char* failure;
    bool asksFirst;
};

/// What all three forms do with a save on a poor line.
class FormSaving : public FormTest, public testing::WithParamInterface<Form> {
protected:
    void SetUp() override
    {
        login();
        openForRooms(form.screenId, "103,104,");
    }

    void submit()
    {
        // Both buttons are tapped twice, so each test also shows that a hasty second tap sends
        // nothing more.
        doubleTap("btnOK");
        if (form.asksFirst)
            doubleTap("popUp/确定");
    }

    void releaseAnswers()
    {
        server().release();
        settle();
    }

    // The parameter is set before the fixture is constructed, so SetUp() can already use it.
    const Form& form = GetParam();
};

// The screen id becomes the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(, FormSaving,
                         testing::Values(Form{MainView::DEVICE_REPAIR, "saveRepairBase", "操作提示: 操作成功",
                                              "错误: 保存报修失败", false},
                                         Form{MainView::ROOM_REPAIR, "saveRoomStaOS", "操作提示: 操作成功",
                                              "错误: 设置维修房/锁定房失败", true},
                                         Form{MainView::ROOM_TEMPORARY, "saveRoomStaTMP",
                                              "操作提示: 修改临时态成功", "错误: 设置临时态失败", true}),
                         [](const auto& form) { return form.param.screenId; });

TEST_P(FormSaving, ASecondTapNeitherAsksNorSendsAgain)
{
    server().on(form.operation, Mishap::hold());
    submit();
    tap("btnOK");
    EXPECT_THAT(alerts(), IsEmpty());
    EXPECT_FALSE(item("btnOK").isEnabled());
    releaseAnswers();
    EXPECT_THAT(alerts(), ElementsAre(form.success));
    EXPECT_THAT(sent(form.operation), SizeIs(1));
}

TEST_P(FormSaving, AfterAnyFailureTheSameCanBeSentAgain)
{
    type("txtRemark", "别丢了");
    const QStringList filledIn = texts();
    // A fault with a text shows that text, and one without shows the form's own. A dropped line
    // and an answer held beyond the 30 s wait both leave the result unknown.
    const std::pair<Mishap, QString> failures[]{{Mishap::fault("夜审中"), "错误: 夜审中"},
                                                {Mishap::fault(), form.failure},
                                                {Mishap::dropBefore(), unknown},
                                                {Mishap::fault().held(), unknown}};
    for (const auto& [mishap, alert] : failures) {
        server().on(form.operation, mishap);
        submit();
        wait(30s);
        EXPECT_EQ(answer(), alert);
        EXPECT_EQ(texts(), filledIn);
    }
    submit();
    EXPECT_EQ(answer(), form.success);
    const std::vector<amf::List> calls = sent(form.operation);
    // Four failures and the success make five calls, all with the same arguments.
    ASSERT_THAT(calls, SizeIs(5));
    EXPECT_THAT(calls, testing::Each(calls.front()));
}

TEST_P(FormSaving, AnEarlierVisitsAnswerLeavesTheNextAloneButAFailureIsTold)
{
    server().on(form.operation, Mishap::hold());
    // Mishaps are used up in order, one a call: the first visit's save will succeed and the
    // second's will fail, both only once released.
    server().on(form.operation, Mishap::fault("房间已被占用").held());
    for (const QString next : {"105,", "109,"}) {
        submit();
        back();
        openForRooms(form.screenId, next);
    }
    type("txtRemark", "第三次");
    const QStringList filledIn = texts();
    releaseAnswers();
    // The first visit's success is passed over in silence; the second's failure is told, but the
    // third visit's form keeps its entries.
    EXPECT_THAT(alerts(), ElementsAre("错误: 房间已被占用"));
    answer();
    EXPECT_EQ(texts(), filledIn);

    submit();
    EXPECT_EQ(answer(), form.success);
    if (form.asksFirst) {
        EXPECT_THAT(sent(form.operation).back(), Contains(amf::Value("109,")));
    }
}

} // namespace
