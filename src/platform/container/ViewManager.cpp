#include "ViewManager.h"

ViewManager::ViewManager(BackKey& backKey)
    : m_backKey(backKey)
{}

void ViewManager::setRootView(const QString& view)
{
    m_rootView.clear();
    emit rootViewChanged();
    // Before the new root is built, which may raise an overlay of its own.
    m_overlayViews.clear();
    emit overlayViewsChanged();
    m_rootView = view;
    emit rootViewChanged();
}

void ViewManager::addOverlayView(const QString& view)
{
    if (m_overlayViews.contains(view))
        return;
    m_overlayViews.append(view);
    emit overlayViewsChanged();
}

void ViewManager::removeOverlayView(const QString& view)
{
    if (m_overlayViews.removeOne(view))
        emit overlayViewsChanged();
}

void ViewManager::adopt(PopUp* popUp)
{
    popUp->setParent(this);
    connect(popUp, &PopUp::closed, this,
            [this, popUp] { m_popUps.remove(int(m_popUps.items().indexOf(popUp))); });
    m_popUps.insert(m_popUps.rowCount(), popUp);
}
