#pragma once

#include "mediators/Mediator.h"

/// The categories of the hotel's telephone numbers.
class ContactsViewMediator : public Mediator, public QmlSingleton<ContactsViewMediator> {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QAbstractItemModel* categories READ categories CONSTANT)

public:
    using Mediator::Mediator;

    QAbstractItemModel* categories() { return &m_categories; }

    Q_INVOKABLE void list_changeHander(int row);

private:
    void viewAdded() override;

    ItemModel<ContactCategory> m_categories{{"label", &ContactCategory::label},
                                            {"category", &ContactCategory::event}};
};
