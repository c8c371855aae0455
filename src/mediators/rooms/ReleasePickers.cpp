/*
 * Leads from a request to release rooms to the server call. Both entries check a right and end in
 * askForState; for a temporary state, the side picked first decides which right. The state picked
 * there goes to doReleaseState, which chooses the call by kind. The button callbacks hold a
 * pointer to this object, so it has to outlive the pickers it opens.
 */
#include "ReleasePickers.h"

ReleasePickers::ReleasePickers(Showing& showing, Screen screen)
    : m_showing(showing)
    , m_screen(std::move(screen))
{}

void ReleasePickers::releaseOutOfOrder()
{
    if (m_showing.requireRight(Right::OutOfOrder))
        askForState(Kind::OOO);
}

void ReleasePickers::releaseTemporary()
{
    const auto with = [this](const Right& side) { return [this, side] { roomStatePicker2_hander(side); }; };
    m_showing.open<PickerList>(
        "解除临时态", PickerList::Buttons{{"总台设置", with(Right::ReleaseFrontOfficeTemporary)},
                                          {"客房中心设置", with(Right::ReleaseHousekeepingTemporary)}});
}

void ReleasePickers::roomStatePicker2_hander(const Right& side)
{
    if (m_showing.requireRight(side))
        askForState(Kind::TMP);
}

void ReleasePickers::askForState(Kind alertHanderType)
{
    // The inner lambda keeps the bare pointer until a button is pressed. That holds for the string
    // literals passed below, but not for the data of a temporary string.
    const auto to = [this, alertHanderType](const char* sta) {
        return [this, alertHanderType, sta] { doReleaseState(alertHanderType, sta); };
    };
    const auto* picker =
        m_showing.open<PickerList>("解除后的房态", PickerList::Buttons{{"干净", to("R")},
                                                                       {"脏房", to("D")},
                                                                       {"检查", to("I")},
                                                                       {"TouchUp", to("T")},
                                                                       {"取消", m_screen.cancelled}});
    QObject::connect(picker, &PickerList::dismissed, m_screen.cancelled);
}

void ReleasePickers::doReleaseState(Kind alertHanderType, const QString& sta) const
{
    const QString rooms = m_screen.rooms();
    if (rooms.isEmpty())
        return;
    if (alertHanderType == Kind::OOO)
        m_screen.delegate().updateRoomStaOSForCancel(rooms, sta);
    else
        m_screen.delegate().updateRoomStaTMPForCancel(rooms, sta, {});
}
