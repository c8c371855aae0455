#include "AppTest.h"

#include "util/RegistrationCode.h"

AppTest::~AppTest()
{
    stop();
}

sim::HotelServer& AppTest::server()
{
    if (!m_server)
        m_server = &addServer(options);
    return *m_server;
}

sim::HotelServer& AppTest::addServer(sim::Options further)
{
    further.now = [this] { return clock.now(); };
    return *m_servers.emplace_back(std::make_unique<sim::HotelServer>(std::move(further)));
}

int AppTest::heldCount() const
{
    int count = 0;
    for (const auto& hotel : m_servers)
        count += hotel->heldCount();
    return count;
}

void AppTest::rememberHotel()
{
    const TheModel noHotel;
    ShareObjectController settings(device.storageFolder(), noHotel);
    settings.registerHotel(RegistrationCode(server().registrationCode()).fields);
    settings.setHotelFastUrl(options.hotelCode, server().line());
    settings.setLoginInfo("-i=" + options.hotelCode);
}

void AppTest::login(const QString& account, const QString& button)
{
    if (!isRunning()) {
        rememberHotel();
        start();
    }
    type("txtUsername", account);
    type("txtPassword", "123456");
    tap(button);
}

void AppTest::logout()
{
    tap("tabBar/设置");
    tap("logoutButton");
    answer("确认");
}

void AppTest::openForRoom(const QString& tile, const QString& rmno)
{
    scrollTo("HomeView", "HomeView/" + tile);
    tap("HomeView/" + tile);
    pickRoom(rmno);
}

QStringList AppTest::books(const QString& sql)
{
    QStringList column;
    for (const Row& row : server().query(sql))
        column.append(row.memberValues().front().toString());
    return column;
}

std::vector<amf::List> AppTest::sent(const QString& operation)
{
    std::vector<amf::List> arguments;
    for (const sim::Call& call : server().calls(operation))
        arguments.push_back(call.plainArguments);
    return arguments;
}
