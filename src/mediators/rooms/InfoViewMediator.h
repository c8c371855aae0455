#pragma once

#include "mediators/Mediator.h"

/// The room screen's text on a page of its own, for when it is too long to read there.
class InfoViewMediator : public Mediator, public QmlSingleton<InfoViewMediator> {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString info READ info NOTIFY changed)

public:
    using Mediator::Mediator;

    QString title() const { return theModel.currentRoomNo(); }
    QString info() const { return theModel.room_info; }

signals:
    void changed();

private:
    void viewAdded() override { emit changed(); }
    void viewRemoved() override { theModel.room_info.clear(); }
};
