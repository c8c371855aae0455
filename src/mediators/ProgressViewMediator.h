#pragma once

#include "mediators/Mediator.h"

/// The busy overlay, which holds the back key for as long as it is shown.
class ProgressViewMediator : public Mediator, public QmlSingleton<ProgressViewMediator> {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using Mediator::Mediator;

private:
    void viewAdded() override { beans.viewManager.backKey().hold(showing.lifetime()); }
};
