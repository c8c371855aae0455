#pragma once

#include "BackKey.h"
#include "ItemModel.h"
#include "PopUp.h"
#include "QmlSingleton.h"

/// What stands in the window, from the back: the root view, overlay views, pop-ups. Views go by their class
/// names.
class ViewManager : public QObject, public QmlSingleton<ViewManager> {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString rootView READ rootView NOTIFY rootViewChanged)
    Q_PROPERTY(QStringList overlayViews READ overlayViews NOTIFY overlayViewsChanged)
    Q_PROPERTY(QAbstractItemModel* popUps READ popUps CONSTANT)

public:
    explicit ViewManager(BackKey& backKey);

    QString rootView() const { return m_rootView; }
    QStringList overlayViews() const { return m_overlayViews; }
    QAbstractItemModel* popUps() { return &m_popUps; }
    BackKey& backKey() const { return m_backKey; }

    /// Builds a new view of the class, even when one is the root already, and removes every overlay view.
    void setRootView(const QString& view);
    void addOverlayView(const QString& view);
    void removeOverlayView(const QString& view);

    /// Opens a pop-up above everything else. The manager owns it until it closes.
    template <typename T, typename... Arguments>
    T* addPopUp(Arguments&&... arguments)
    {
        auto* popUp = new T(std::forward<Arguments>(arguments)...);
        adopt(popUp);
        return popUp;
    }

signals:
    void rootViewChanged();
    void overlayViewsChanged();

private:
    void adopt(PopUp* popUp);

    BackKey& m_backKey;
    QString m_rootView;
    QStringList m_overlayViews;
    ItemModel<PopUp*> m_popUps{{"popUp", [](PopUp* popUp) { return popUp; }}};
};
