/*
 * Declares the command that leads back to the login view.
 */
#pragma once

#include "controllers/Beans.h"

class LogoutCommand {
public:
    explicit LogoutCommand(const Beans& beans)
        : m_beans(beans)
    {}

    void execute() const;

private:
    Beans m_beans;
};
