/*
 * Lists the registered hotels, adds to them from a typed code, and remembers the one that is
 * picked. Picking a hotel leaves its code in LoginManager and then takes the same way out as the
 * back key, so complete() is emitted in both cases.
 */
#include "HotelListScreenMediator.h"

#include "controllers/ShareObjectController.h"
#include "events/MessageBoxEvent.h"
#include "util/LoginManager.h"
#include "util/RegistrationCode.h"

void HotelListScreenMediator::viewAdded()
{
    showing.onBackKey([this] { backButton_triggeredHandler(); });
    m_hotels.reset(beans.soController.getHotels());
    clearKey();
}

void HotelListScreenMediator::clearKey()
{
    m_key.clear();
    emit keyChanged();
}

void HotelListScreenMediator::btnRegist_triggeredHandler()
{
    constexpr auto wrongCode = "请输入正确的注册号";
    if (m_key.isEmpty())
        return showing.showMessage(MessageBoxEvent::WARN, "注册码不能为空");
    const RegistrationCode code(m_key);
    // A code with the wrong number of fields stays in place to be corrected. Past this point the
    // field is emptied whether or not the registration succeeds.
    if (code.fields.size() != RegistrationCode::fieldCount)
        return showing.showError(wrongCode);

    if (const auto hotels = code.isReadable ? beans.soController.registerHotel(code.fields) : std::nullopt)
        m_hotels.reset(*hotels);
    else
        showing.showError(wrongCode);
    clearKey();
}

void HotelListScreenMediator::list_changeHandler(int row)
{
    const RegisterHotel* hotel = m_hotels.find(row);
    if (!showing.isOn() || !hotel || hotel->code.isEmpty())
        return;
    LoginManager::getInstance().hotelCode = hotel->code;
    beans.soController.setHotelFastUrl(hotel->code, ""); // so that its lines are measured again
    backButton_triggeredHandler();
}

void HotelListScreenMediator::backButton_triggeredHandler()
{
    // Keeps complete() from being emitted for a screen that is no longer on.
    if (!showing.isOn())
        return;
    leave();
    emit complete();
}
