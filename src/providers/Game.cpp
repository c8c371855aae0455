#include "Game.h"

#include "commands/LoginCommand.h"
#include "commands/LogoutCommand.h"
#include "events/EventTypes.h"
#include "util/AppMonitor.h"
#include "views/theme/IconProvider.h"

#include <QGuiApplication>
#include <QQmlExtensionPlugin>
#include <QQuickWindow>

Q_IMPORT_QML_PLUGIN(Tavlo_ContainerPlugin)
Q_IMPORT_QML_PLUGIN(Tavlo_MediatorsPlugin)
Q_IMPORT_QML_PLUGIN(TavloPlugin)

template <typename Command>
void Game::mapCommand(const char* eventType)
{
    beans().dispatcher.subscribe(eventType, &m_engine, [this] { Command(beans()).execute(); });
}

Game::Game(Device& device)
    : m_provider(device)
{
    AppMonitor::start(device.storageFolder());
    mapCommand<LoginCommand>(EventTypes::LOGIN_COMMAND);
    mapCommand<LogoutCommand>(EventTypes::LOGOUT_COMMAND);
    QCoreApplication::instance()->installEventFilter(&beans().viewManager.backKey());
    m_provider.postConstruct();

    m_engine.addImportPath("qrc:/qt/qml");
    m_engine.addImageProvider("icon", new IconProvider);
    m_engine.load(QUrl("qrc:/qt/qml/Tavlo/Game.qml"));
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &m_engine,
                     [this](Qt::ApplicationState state) { followApplication(state); });
}

void Game::followApplication(Qt::ApplicationState state)
{
    QQuickWindow* shown = window();
    if (!shown)
        return;
    const bool isOutOfSight = state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden;
    if (isOutOfSight && !m_isPaused) {
        m_isPaused = true;
        shown->hide();
    } else if (state == Qt::ApplicationActive && std::exchange(m_isPaused, false)) {
        shown->show();
    }
}

QQuickWindow* Game::window() const
{
    return qobject_cast<QQuickWindow*>(m_engine.rootObjects().value(0));
}
