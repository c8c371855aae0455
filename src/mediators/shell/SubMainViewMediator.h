/*
 * Offers QML the name of the current sub screen, which is empty until the first change and again
 * after the view is removed.
 */
#pragma once

#include "mediators/Mediator.h"

/// Says which sub screen the host shows.
class SubMainViewMediator : public Mediator, public QmlSingleton<SubMainViewMediator> {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString screen MEMBER m_screen NOTIFY screenChanged)

public:
    using Mediator::Mediator;

signals:
    void screenChanged();

private:
    void viewAdded() override;
    void viewRemoved() override;
    void showSubView();

    QString m_screen;
};
