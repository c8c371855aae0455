/*
 * Opens the pop-up that offers an update and acts when the user accepts it.
 */
#include "UpdateTip.h"

#include "UpdateProgress.h"
#include "events/MessageBoxEvent.h"

UpdateTip* UpdateTip::show(const Beans& beans, std::shared_ptr<UpdateUtil> updater)
{
    return beans.viewManager.addPopUp<UpdateTip>(beans, std::move(updater));
}

UpdateTip::UpdateTip(const Beans& beans, std::shared_ptr<UpdateUtil> updater)
    : PopUp("UpdateTipView")
    , m_beans(beans)
    , m_updater(std::move(updater))
{}

void UpdateTip::updateHandler()
{
    // Elsewhere than on an iPhone the tip gives way to the download's progress. On an iPhone it
    // stays open, whether the address is opened or found invalid.
    if (!m_beans.device.operatingSystem().contains("iPhone"))
        closeAndRun([this] { UpdateProgress::show(m_beans, m_updater); });
    else if (m_updater->navigateURL.isValid())
        m_beans.device.openUrl(m_updater->navigateURL);
    else
        m_beans.dispatcher.dispatch(MessageBoxEvent(MessageBoxEvent::ERROR, "更新地址无效"));
}
