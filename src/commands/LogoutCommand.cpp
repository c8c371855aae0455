/*
 * Saves the time of the last message through the game controller, then puts up the login view.
 */
#include "LogoutCommand.h"

#include "controllers/GameController.h"

void LogoutCommand::execute() const
{
    m_beans.gameController.stopBackgroudTasker();
    m_beans.viewManager.setRootView("LoginView");
}
