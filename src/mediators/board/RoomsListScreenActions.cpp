/*
 * Offers the actions on the selected rooms and carries them out. Every picker entry except the
 * cancelling one goes through roomStaPicker_hander, which shows its label, makes sure that rooms
 * are selected and hands them to the entry's action. The action then asks before writing a new
 * state, opens another screen, or leaves the work to m_release. endAction brings the label and
 * theModel.roomStr back to rest.
 */
#include "RoomsListScreenMediator.h"

#include "constant/MainView.h"

namespace {

constexpr auto prompt = "房态修改";
constexpr auto failed = "操作失败";

} // namespace

void RoomsListScreenMediator::openActions()
{
    using Action = std::function<void(const RoomList&)>;
    // The button keeps its own copies of the label and the action, so it depends on no local of
    // openActions when it is tapped.
    const auto entry = [this](const QString& label, const Action& action) {
        return PickerList::Button{label, [this, label, action] { roomStaPicker_hander(label, action); }};
    };
    // The first text is what the question shows and the second is the code sent to the server: the
    // entry for "脏房" sends "D".
    const auto setTo = [this](const char* kind, const char* sta) {
        return [this, kind, sta](const RoomList& rooms) { changeState(rooms, kind, sta); };
    };
    const auto setOutOfOrder = [this](const RoomList& rooms) {
        if (showing.requireRight(Right::OutOfOrder))
            openForm(rooms, MainView::ROOM_REPAIR);
    };
    // The rooms passed in are ignored, since m_release can ask for the selection through the
    // callback it got in the constructor.
    const auto releaseTemporary = [this](const RoomList&) {
        endAction();
        m_release.releaseTemporary();
    };

    showing.open<PickerList>(
        prompt,
        PickerList::Buttons{
            entry("干净房", setTo("干净房", "R")),
            entry("脏房", setTo("脏房", "D")),
            entry("维修", setOutOfOrder),
            entry("解除维修", [this](const RoomList&) { m_release.releaseOutOfOrder(); }),
            entry("临时态", [this](const RoomList& rooms) { openForm(rooms, MainView::ROOM_TEMPORARY); }),
            entry("解除临时态", releaseTemporary),
            entry("设置检查房", setTo("检查房", "I")),
            entry("客房详情", [this](const RoomList& rooms) { openDetail(rooms); }),
            {"取消", [this] { cancel_triggered_hander(); }},
        });
}

void RoomsListScreenMediator::roomStaPicker_hander(const QString& label,
                                                   const std::function<void(const RoomList&)>& action)
{
    setActionLabel(label);
    // Clears what an earlier action left, so that roomStr names rooms only once this action has
    // set it.
    theModel.roomStr.clear();
    if (const RoomList rooms = requireSelection(); !rooms.numbers.isEmpty())
        action(rooms);
}

// The alert is raised here, so a caller that gets an empty list has only to stop. The label stays
// until the alert's button ends the action.
RoomList RoomsListScreenMediator::requireSelection()
{
    RoomList rooms{m_tiles.selectedRoomNumbers()};
    if (rooms.numbers.isEmpty())
        showing.alert("请选择房间再进行操作", "操作提示", {{"确定", [this] { endAction(); }}});
    return rooms;
}

void RoomsListScreenMediator::changeState(const RoomList& rooms, const QString& kind, const QString& sta)
{
    if (!showing.requireRight(Right::ChangeRoomState))
        return;
    theModel.roomStr = rooms.text();
    // The rooms that the question names, whatever an earlier change's reply does to the selection meanwhile.
    const auto send = [this, rooms, sta] { change().updateRoomSta(rooms.text(), sta); };
    showing.alert(rooms.question(kind), "系统提示",
                  {{"取消", [this] { cancel_triggered_hander(); }}, {"确定", send}});
}

void RoomsListScreenMediator::openForm(const RoomList& rooms, const QString& form)
{
    theModel.roomStr = rooms.text();
    showing.openScreen(MainView::ROOMS_LIST, form);
}

void RoomsListScreenMediator::openDetail(const RoomList& rooms)
{
    // Only the room selected first is shown. first() needs a list that isn't empty, which
    // roomStaPicker_hander has made sure of.
    theModel.curRealTimeRoomSta = RealTimeRoomSta::numbered(rooms.numbers.first());
    theModel.isRoomCheck = false;
    theModel.curRoomCheckInfoDto = {};
    showing.openScreen(MainView::ROOMS_LIST, MainView::ROOM_DETAIL);
}

// m_release gets its delegate from here too, so a release ends in the same handlers as a change of
// state.
ZiruVerFacadeDelegate RoomsListScreenMediator::change()
{
    // Each confirmed change goes out at once, beside any other on its way: the question closes on its first
    // tap, so nothing here can be sent twice by one.
    return writeAtOnce<ZiruVerFacadeDelegate>(&RoomsListScreenMediator::updateRoomSta_ResultHander,
                                              &RoomsListScreenMediator::updateRoomSta_FaultHandler, failed,
                                              {.taken = [this](const Fault&) { endAction(); }});
}

// Fetches the rooms again instead of altering theModel.rooms in place, so the tiles and the counts
// come from the server's answer.
void RoomsListScreenMediator::updateRoomSta_ResultHander(const amf::Value&)
{
    endAction();
    refresh_touchHandler();
}

// The selection is left alone, so the same rooms can be tried again.
void RoomsListScreenMediator::updateRoomSta_FaultHandler(const Fault& detail)
{
    showing.showFault(detail, failed);
    endAction();
}

// Goes further than endAction, which keeps the rooms selected.
void RoomsListScreenMediator::cancel_triggered_hander()
{
    endAction();
    m_tiles.clearSelection();
}

void RoomsListScreenMediator::endAction()
{
    theModel.roomStr.clear();
    setActionLabel({});
}

void RoomsListScreenMediator::setActionLabel(const QString& label)
{
    // An empty label stands for no action under way and shows the prompt.
    m_actionLabel = label.isEmpty() ? prompt : label;
    emit actionLabelChanged();
}
