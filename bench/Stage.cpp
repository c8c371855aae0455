/*
 * Sets up a simulated hotel in a child process and logs the application into it. The simulator
 * must be ready before its registration code is read, and the hotel registered before the
 * application starts.
 */
#include "Stage.h"

#include <QCoreApplication>

QString sibling(const QString& name)
{
    return QCoreApplication::applicationDirPath() + '/' + name;
}

Simulator::Simulator(int rooms, const QStringList& options)
{
    m_process.start(sibling("hotel-simulator"), QStringList{"--rooms", QString::number(rooms)} + options);
    // Output gathers until it ends in the ready line, by which time the line with the code has
    // arrived too.
    QString output;
    while (!output.endsWith("ready\n")) {
        if (!m_process.waitForReadyRead())
            throw std::runtime_error("the simulator did not start");
        output += m_process.readAll();
    }
    m_code = output.section("registration code: ", 1).section('\n', 0, 0);
}

Simulator::~Simulator()
{
    m_process.terminate();
    m_process.waitForFinished();
}

void Simulator::registerIn(const QString& folder) const
{
    if (QProcess::execute(sibling("demo-setup"), {folder, m_code}) != 0)
        throw std::runtime_error("the hotel could not be registered");
}

Stage::Stage(int rooms)
    : m_simulator(rooms)
{
    m_simulator.registerIn(device.storageFolder());
    start();
    type("txtUsername", "HK1");
    type("txtPassword", "123456");
    tap("btnLogin");
}
