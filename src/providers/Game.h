#pragma once

#include "GameProvider.h"

#include <QQmlApplicationEngine>

class QQuickWindow;

/// The running application: its objects, its commands and its window. A `Clock` must exist before it.
class Game {
public:
    explicit Game(Device& device);

    const Beans& beans() const { return m_provider.beans(); }
    QQmlEngine& engine() { return m_engine; }
    /// Null when the views could not be loaded.
    QQuickWindow* window() const;

private:
    template <typename Command>
    void mapCommand(const char* eventType);
    /// With the phone in a pocket nobody sees the window, so it draws nothing; the message poll goes on, and
    /// its chime still comes. A window merely out of focus may be in sight, and keeps drawing.
    void followApplication(Qt::ApplicationState state);

    GameProvider m_provider;
    QQmlApplicationEngine m_engine; // the views go before their mediators
    bool m_isPaused = false;
};
