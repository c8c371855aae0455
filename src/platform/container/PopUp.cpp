#include "PopUp.h"

PopUp::PopUp(QString view)
    : m_view(std::move(view))
{}

void PopUp::close()
{
    if (!std::exchange(m_isOpen, false))
        return;
    emit closed();
    deleteLater();
}

void PopUp::closeAndRun(const std::function<void()>& action)
{
    if (!m_isOpen)
        return;
    close();
    if (action)
        action();
}
