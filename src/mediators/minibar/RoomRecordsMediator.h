#pragma once

#include "mediators/Mediator.h"

/// A screen that lists records of the current room, in texts that the server composes.
class RoomRecordsMediator : public Mediator {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Mediators are singletons")
    Q_PROPERTY(QString rmno READ rmno NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    /// Until the server has answered, an empty list proves nothing.
    Q_PROPERTY(bool isLoaded MEMBER m_isLoaded NOTIFY changed)
    Q_PROPERTY(int selectedIndex MEMBER m_selectedIndex NOTIFY changed)

public:
    using Mediator::Mediator;

    QString rmno() const { return theModel.currentRoomNo(); }
    QAbstractItemModel* rows() { return &m_rows; }

    Q_INVOKABLE void renderer_triggeredHandler(int row);

signals:
    void changed();

protected:
    /// Shows the rows of a server list, or says `failure` when they do not come.
    void loadRows(const QString& listCode, const QString& filter, const QString& failure);
    /// Null for none.
    const Row* selectedRow() const { return m_rows.find(m_selectedIndex); }
    void clearSelection() { renderer_triggeredHandler(-1); }

private:
    void viewRemoved() override;
    void findAccountIn_ResultHander(const amf::Value& reply);

    ItemModel<Row> m_rows{{"descript", [](const Row& row) { return row["descript"].toString(); }}};
    bool m_isLoaded = false;
    int m_selectedIndex = -1;
};
