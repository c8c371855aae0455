/*
 * Leaves the greeting for LoginView when OK is tapped, and asks for confirmation before exiting on
 * the back key.
 */
#pragma once

#include "mediators/Mediator.h"

/// The pages that greet a new user.
class FirstGuideMediator : public Mediator, public QmlSingleton<FirstGuideMediator> {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using Mediator::Mediator;

    Q_INVOKABLE void okButton_triggeredHandler() { beans.viewManager.setRootView("LoginView"); }

private:
    void viewAdded() override
    {
        showing.onBackKey([this] { showing.confirmExit(); });
    }
};
