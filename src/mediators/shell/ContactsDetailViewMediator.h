#pragma once

#include "mediators/Mediator.h"

/// The telephone numbers of one category.
class ContactsDetailViewMediator : public Mediator, public QmlSingleton<ContactsDetailViewMediator> {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QAbstractItemModel* lines READ lines CONSTANT)

public:
    using Mediator::Mediator;

    QString title() const { return theModel.curContancts.label; }
    QAbstractItemModel* lines() { return &m_lines; }

    Q_INVOKABLE void renderer_triggeredHandler(int row);

signals:
    void titleChanged();

private:
    struct Line {
        Text name;
        QString descript;
        Text phone;
    };

    void viewAdded() override;
    void viewRemoved() override { m_lines.reset(); }
    QList<Line> getContacts() const;

    ItemModel<Line> m_lines{{"descript", &Line::descript}};
};
