#pragma once

#include "controllers/GameController.h"
#include "controllers/ShareObjectController.h"

class Mediator;

/// Makes and wires the objects that live for the whole run.
class GameProvider {
public:
    explicit GameProvider(Device& device);
    ~GameProvider();

    const Beans& beans() const { return m_beans; }
    /// Sets the application going. Everything is wired by then.
    void postConstruct();

private:
    template <typename... M>
    void addMediators();

    Dispatcher m_dispatcher;
    BackKey m_backKey;
    ViewManager m_viewManager{m_backKey};
    TheModel m_theModel;
    ShareObjectController m_soController;
    Beans m_beans;
    GameController m_gameController{m_beans};
    std::vector<std::unique_ptr<Mediator>> m_mediators;
};
