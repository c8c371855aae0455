#pragma once

#include "ReleasePickers.h"
#include "RoomAction.h"
#include "mediators/Mediator.h"

/// One room: its guests and what can be done to it, or a message about it and the steps that answer that.
class RoomScreenMediator : public Mediator, public QmlSingleton<RoomScreenMediator> {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString info READ info NOTIFY changed)
    Q_PROPERTY(bool showsInfo READ showsInfo NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* listData READ listData CONSTANT)
    Q_PROPERTY(int reservedRows READ reservedRows NOTIFY changed)
    Q_PROPERTY(bool endsCheck READ endsCheck NOTIFY changed)

public:
    explicit RoomScreenMediator(const Beans& beans);

    QString title() const { return m_page.title; }
    QString info() const { return m_page.info; }
    bool showsInfo() const { return m_page.showsInfo; }
    QAbstractItemModel* listData() { return &m_listData; }
    /// How many rows the list needs room for. Settled when the rows show, so that none ever moves.
    int reservedRows() const { return m_page.reservedRows; }
    /// Whether the remark box of a room check's last step stands in place of the list.
    bool endsCheck() const { return m_page.endsCheck; }

    Q_INVOKABLE void list_changeHander(int row);
    /// A finger has left the text, that many design pixels below the point where it came down.
    Q_INVOKABLE void txtInfo_TouchHandler(double distance);
    Q_INVOKABLE void cancelButton_triggeredHander() { setRoomCheckOver(false); }
    Q_INVOKABLE void OKButton_triggeredHander(const QString& remark);

signals:
    void changed();

private:
    struct Page {
        QString title;
        QString info;
        /// Off once a change of the room is refused, until the room is opened and read again.
        bool showsInfo = true;
        /// The entries of each answer, none until it has come.
        std::optional<QList<RoomAction>> forState;
        std::optional<QList<RoomAction>> forFolio;
        int reservedRows = 0;
        bool endsCheck = false;
    };

    void viewAdded() override;
    void viewRemoved() override;

    void getData();
    void findRoomToopTipByRoomNo_ResultHandler(const amf::Value& detail);
    void findRealRoomSta_ResultHander(const amf::Value& detail);
    void findRealRoomSta_FaultHander(const Fault& detail);
    void findMaster_ResultHander(const amf::Value& detail);
    void findMaster_FaultHander(const Fault& detail);
    void stateAnswered(const QList<RoomAction>& actions = {});
    void folioAnswered(const QList<RoomAction>& actions = {});
    void showEntries(const QList<RoomAction>& entries);

    void run(RoomAction::Code action);
    void open(const QString& screenId) const;
    void openForm(const QString& screenId) const;
    void confirmState(const QString& kind, const QString& sta);
    ZiruVerFacadeDelegate stateChange();
    void updateRoomSta_ResultHander(const amf::Value& detail);
    void updateRoomSta_FaultHandler(const Fault& detail);

    void answerMessage(const Right& right, const QString& flagSta);
    void requestCheck();
    void qroomHander();
    void receiveHander();
    void setRoomCheckOver(bool flag);
    ZiruVerFacadeDelegate checkStep();
    void updateRoomCheck_ResultHander(const amf::Value& detail);
    void updateRoomCheck_FaultHander(const Fault& detail);

    Page m_page;
    ItemModel<RoomAction> m_listData{{"label", &RoomAction::label}, {"texture", &RoomAction::icon}};
    ReleasePickers m_pickers;
};
