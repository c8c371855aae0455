/*
 * Measures start-up time and resident memory of the room program against those of floor-window. An
 * offscreen run first finds where to touch, and the same places are then clicked on the X screen,
 * so both windows must be laid out alike. The first loop compares the programs before login; its
 * median floor memory is then the base for the runs that log in and open the board.
 */
#include "Figures.h"
#include "Screen.h"
#include "Stage.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

/// Where a person touches, found on the same window offscreen.
struct Places {
    QPointF account;
    QPointF password;
    QPointF login;
    QPointF boardTile;
    /// A spot inside the first room's tile, and its colour.
    QPoint roomSpot;
    QColor roomColour;
};

class Offscreen : public Driver {
public:
    ~Offscreen() override { stop(); }

private:
    int heldCount() const override { return 0; }
};

Places findPlaces(const Simulator& simulator)
{
    Offscreen window;
    simulator.registerIn(window.device.storageFolder());
    window.start();
    Places places{window.centreOf("txtUsername"), window.centreOf("txtPassword"),
                  window.centreOf("btnLogin")};
    window.type("txtUsername", "HK1");
    window.type("txtPassword", "123456");
    window.tap("btnLogin");
    // The tile is looked up after the login, once the screen that holds it is there.
    places.boardTile = window.centreOf("房态图");
    window.tap("房态图");
    QQuickItem& number = window.item("roomStatusList/101");
    // Four pixels up and left of the number's corner, so that the tile's colour is read and not a
    // glyph's. colourAt takes this as a point on the screen, so the window must stand at the
    // screen's top left corner.
    places.roomSpot = number.mapToScene({-4, -4}).toPoint();
    places.roomColour = window.window()->grabWindow().pixelColor(places.roomSpot);
    return places;
}

/// A fresh data folder with the simulator's hotel chosen, as after its registration.
struct Registered {
    explicit Registered(const Simulator& simulator) { simulator.registerIn(folder.path()); }

    QTemporaryDir folder;
};

/// Logs in and opens the board, as the attendant does.
double boardResidentKilobytes(Screen& screen, const Simulator& simulator, const Places& at,
                              bool waitsForChime)
{
    // A new folder for each call keeps one run's data from the next. Declared before the program,
    // it is removed only after the program has been killed.
    const Registered data(simulator);
    Program room(screen, "room", {"--data", data.folder.path()});
    room.waitUntilStill();
    room.click(at.account);
    room.key("h k 1");
    room.click(at.password);
    room.key("1 2 3 4 5 6");
    room.click(at.login);
    room.waitUntilStill();
    room.click(at.boardTile);
    room.waitUntilStill(1s);
    // The clicks report nothing about where they landed, so the colour proves that the board was
    // reached before its memory is taken.
    if (screen.colourAt(at.roomSpot) != at.roomColour)
        throw std::runtime_error("the board is not shown");
    // A hotel without a chime must pass false, or the wait would time out and throw.
    if (waitsForChime)
        screen.loudspeaker.waitForSound();
    room.waitUntilStill(1s);
    return room.residentKilobytes();
}

} // namespace

double statusKilobytes(qint64 processId, const char* field)
{
    QFile status(QString("/proc/%1/status").arg(processId));
    if (!status.open(QIODevice::ReadOnly))
        throw std::runtime_error("the process is gone");
    // Takes the text between the field's colon and the next "kB": "VmRSS: 51200 kB" gives 51200. A
    // field that is not there gives 0.
    return QString(status.readAll()).section(QString(field) + ":", 1).section("kB", 0, 0).toDouble();
}

void measureStart()
{
    Screen screen;
    // That edition has no messages, and so no chime.
    const Simulator silent(2000, {"--client-type", "MURY"});
    const Simulator ringing(2000);
    const Places silentPlaces = findPlaces(silent), ringingPlaces = findPlaces(ringing);
    const Registered data(silent);
    // This unnamed program is killed at the end of the statement, before the measured runs use the
    // same folder.
    Program(screen, "room", {"--data", data.folder.path()}).waitUntilStill(); // it chooses its line once

    Samples floorTime, roomTime, floorMemory, roomMemory;
    for (int run = 0; run < 21; ++run) {
        Program floor(screen, "floor-window");
        floor.waitUntilStill();
        floorTime.push_back(floor.startMilliseconds());
        floorMemory.push_back(floor.residentKilobytes());

        Program room(screen, "room", {"--data", data.folder.path()});
        room.waitUntilStill();
        roomTime.push_back(room.startMilliseconds());
        roomMemory.push_back(room.residentKilobytes());
    }
    report("start_vs_floor", ratios(roomTime, floorTime));
    report("memory_login_vs_floor", ratios(roomMemory, floorMemory));

    // The median is repeated five times to match the five samples of each board series.
    const Samples floor(5, median(floorMemory));
    Samples silentBoard, rungBoard, chime;
    for (int run = 0; run < 5; ++run) {
        silentBoard.push_back(boardResidentKilobytes(screen, silent, silentPlaces, false));
        rungBoard.push_back(boardResidentKilobytes(screen, ringing, ringingPlaces, true));
        // The difference between neighbouring runs, which also takes in whatever else sets the two
        // editions apart.
        chime.push_back(rungBoard.back() - silentBoard.back());
    }
    report("memory_vs_floor", ratios(rungBoard, floor));
    report("memory_no_messages_vs_floor", ratios(silentBoard, floor));
    report("chime_kb", chime);
}
