/*
 * Declares the mediator through which QML reaches the board's tabs, tiles and current action
 * label. A shown tab decides which of the model's rooms the tiles hold, the tiles keep the
 * selection, and the actions read it from them.
 */
#pragma once

#include "RoomTiles.h"
#include "mediators/FilterTabs.h"
#include "mediators/Mediator.h"
#include "mediators/rooms/ReleasePickers.h"
#include "mediators/rooms/RoomList.h"

/// The room board: the live rooms under their filter tabs, and the actions on those that are selected.
class RoomsListScreenMediator : public Mediator, public QmlSingleton<RoomsListScreenMediator> {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(FilterTabs* tabs READ tabs CONSTANT)
    Q_PROPERTY(RoomTiles* tiles READ tiles CONSTANT)
    Q_PROPERTY(QString actionLabel MEMBER m_actionLabel NOTIFY actionLabelChanged)

public:
    explicit RoomsListScreenMediator(const Beans& beans);

    // QML gets pointers to members, which stay the same for the mediator's whole life, hence the
    // constant properties.
    FilterTabs* tabs() { return &m_tabs; }
    RoomTiles* tiles() { return &m_tiles; }

    /// Reloads behind the busy overlay.
    Q_INVOKABLE void refresh_touchHandler();
    // Opens without a selection as well; that is checked once an entry is picked.
    Q_INVOKABLE void openActions();
    void backButton_triggeredHandler() override;

signals:
    void actionLabelChanged();

private:
    void viewAdded() override;
    void viewRemoved() override;

    void refresh();
    void findRealTimeRoomSta_ResultHandler(const amf::Value& detail);
    void findRealTimeRoomSta_FaultHandler(const Fault& detail);
    // Shared by the normal result and the late one, so it must not touch the view.
    void takeRooms(const amf::Value& detail);
    void calcRmNum();
    void showLabels();
    void setIndexData(int index);
    RoomTiles::Rooms filterRooms(const QString& currentCode) const;

    void roomStaPicker_hander(const QString& label, const std::function<void(const RoomList&)>& action);
    // An empty list means that the user has been alerted already.
    RoomList requireSelection();
    void changeState(const RoomList& rooms, const QString& kind, const QString& sta);
    void openForm(const RoomList& rooms, const QString& form);
    void openDetail(const RoomList& rooms);
    ZiruVerFacadeDelegate change();
    void updateRoomSta_ResultHander(const amf::Value& detail);
    void updateRoomSta_FaultHandler(const Fault& detail);
    void cancel_triggered_hander();
    void endAction();
    void setActionLabel(const QString& label);

    FilterTabs m_tabs;
    RoomTiles m_tiles;
    // Declared after m_tiles, which its callbacks read, and so destroyed before it.
    ReleasePickers m_release;
    // Empty until viewAdded sets it to the prompt.
    QString m_actionLabel;
};
