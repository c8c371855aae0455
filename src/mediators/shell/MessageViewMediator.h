#pragma once

#include "mediators/Mediator.h"

/// Lists the room-check messages and opens their rooms.
class MessageViewMediator : public Mediator, public QmlSingleton<MessageViewMediator> {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QAbstractItemModel* messages READ messages CONSTANT)

public:
    using Mediator::Mediator;

    QAbstractItemModel* messages() { return &m_messages; }

    Q_INVOKABLE void button_triggeredHandler();
    Q_INVOKABLE void list_changeHandler(int row);

    /// The list stands still under a finger, so that a poll cannot slip another message beneath it.
    Q_INVOKABLE void touchBegan() { ++m_touchedRows; }
    Q_INVOKABLE void touchEnded();

private:
    void viewAdded() override;
    void viewRemoved() override;

    void refresh();
    void getRoomMsg();
    /// `asked` numbers the query among all of the message list.
    void roomCheck_ResultHander(quint64 asked, const amf::Value& detail);
    void roomCheck_FaultHander(const Fault& detail);

    ItemModel<MessageItem> m_messages{{"texture", &MessageItem::icon}, {"descript", &MessageItem::descript}};
    int m_touchedRows = 0;
};
