#pragma once

#include "mediators/Mediator.h"

/// The busy overlay, which holds the back key for as long as it is shown.
class ProgressViewMediator : public Mediator, public QmlSingleton<ProgressViewMediator> {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// For a download the bar stands still, and its owner sets the value from 0 to 100.
    Q_PROPERTY(bool isDownload MEMBER m_isDownload NOTIFY changed)
    Q_PROPERTY(double value MEMBER m_value NOTIFY changed)

public:
    using Mediator::Mediator;

signals:
    void changed();

private:
    void viewAdded() override { beans.viewManager.backKey().hold(showing.lifetime()); }
    void viewRemoved() override { m_isDownload = false; }

    bool m_isDownload = false;
    double m_value = 0;
};
