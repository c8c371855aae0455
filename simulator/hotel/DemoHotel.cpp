/*
 * Fills new books by running the built-in scripts in a fixed order: schema, then the hotel's row,
 * codes, rooms and, for training, some extra data. The scope rows come last because they are made
 * from the workstations already present.
 */
#include "DemoHotel.h"

#include <QFile>

namespace sim {

namespace {

QString script(const QString& name)
{
    QFile file(":/simulator/" + name);
    // Text mode turns line ends into "\n", which `runScript` needs to find the end of each
    // statement.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw SqlError("the simulator was built without " + name.toStdString());
    return QString::fromUtf8(file.readAll());
}

} // namespace

std::unique_ptr<Books> openDemoHotel(const Options& options, const QDateTime& now, Purpose purpose)
{
    auto books = std::make_unique<Books>();
    books->runScript(script("schema.sql"));
    // The values go by column position. An empty client version is stored as NULL, and `date` cuts
    // the time to its day: "2024-03-05 12:00:00" gives "2024-03-05".
    books->run("INSERT INTO hotel VALUES (?, ?, ?, ?, ?, nullif(?, ''), ?, date(?), ?)",
               {hotelId, hotelGroupId, options.hotelCode, options.hotelName, options.clientType,
                options.clientVersion, options.rooms, now, now});
    books->runScript(script("codes.sql"));
    books->runScript(script("rooms.sql"));
    if (purpose == Purpose::Training)
        books->runScript(script("training.sql"));
    // Adds one row per workstation, all with the same scope; without a type the table gets none
    // here.
    if (!options.scopeType.isEmpty())
        books->run("INSERT INTO station_scope SELECT code, ?, ? FROM workstation",
                   {options.scopeType, options.scopeValue});
    return books;
}

} // namespace sim
