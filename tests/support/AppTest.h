#pragma once

#include "Driver.h"
#include "Printers.h"
#include "simulator/HotelServer.h"

using sim::Mishap;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// The application on a fresh device, and a hotel server for it to talk to. simulator/README.md tells who is
/// in which room.
class AppTest : public testing::Test, public Driver {
protected:
    ~AppTest() override;

    /// Read when the server is first used.
    sim::Options options;

    sim::HotelServer& server();
    /// A further hotel, or a further line to one.
    sim::HotelServer& addServer(sim::Options further);

    /// Leaves the hotel registered and chosen on the device, as an earlier run would.
    void rememberHotel();
    /// Starts the application, unless it runs, and logs in.
    void login(const QString& account = "HK1", const QString& button = "btnLogin");
    void logout();
    /// From the home tab: a tile that asks for a room, and the room on the keypad.
    void openForRoom(const QString& tile, const QString& rmno);

    /// The first column of a query on the hotel's books.
    QStringList books(const QString& sql);
    /// What the calls of that name carried, without the two ids of the new server generation.
    std::vector<amf::List> sent(const QString& operation);

    int heldCount() const override;

private:
    std::vector<std::unique_ptr<sim::HotelServer>> m_servers;
    sim::HotelServer* m_server = nullptr;
};
