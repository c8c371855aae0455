/*
 * Opens a pop-up, starts the download and follows it through the updater's events until a result
 * or a fault closes it.
 */
#include "UpdateProgress.h"

#include "events/MessageBoxEvent.h"
#include "events/UpdateEvent.h"

void UpdateProgress::show(const Beans& beans, std::shared_ptr<UpdateUtil> updater)
{
    auto* popUp = beans.viewManager.addPopUp<UpdateProgress>(beans.dispatcher, std::move(updater));
    // The constructor has subscribed by now, so no event of this download is missed. One that
    // can't start ends like a fault, with an error message.
    if (!popUp->m_updater->download())
        popUp->fail();
}

UpdateProgress::UpdateProgress(Dispatcher& dispatcher, std::shared_ptr<UpdateUtil> updater)
    : PopUp("UpdateProgressView")
    , m_dispatcher(dispatcher)
    , m_updater(std::move(updater))
{
    m_updater->subscribe(UpdateEvent::PROGRESS, this, [this](const Event& event) {
        m_value = dynamic_cast<const UpdateEvent&>(event).progressValue;
        emit valueChanged();
    });
    m_updater->subscribe(UpdateEvent::DOWNLOAD_RESULT, this, [this] { close(); });
    m_updater->subscribe(UpdateEvent::DOWNLAOD_FAULT, this, [this] { fail(); });
}

void UpdateProgress::fail()
{
    closeAndRun([this] { m_dispatcher.dispatch(MessageBoxEvent(MessageBoxEvent::ERROR, "下载更新失败")); });
}
