#include "simulator/HotelServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTextStream>
#include <QTimer>

#include <csignal>
#include <stdexcept>

using namespace std::chrono_literals;

namespace {

volatile std::sig_atomic_t stopRequested = 0;

/// A signal handler may do no more than set a flag, which the event loop then has to look at.
void quitOnSignals(QCoreApplication& application)
{
    for (const int signal : {SIGTERM, SIGINT})
        std::signal(signal, [](int) { stopRequested = 1; });
    auto* timer = new QTimer(&application);
    timer->callOnTimeout([] {
        if (stopRequested)
            QCoreApplication::quit();
    });
    timer->start(100ms);
}

void describeOptions(QCommandLineParser& parser)
{
    const sim::Options defaults;
    parser.setApplicationDescription("A hotel server for trying Tavlo out. It listens on loopback only.");
    parser.addHelpOption();
    parser.addOptions({
        {"port", "The port; any free one by default.", "port", "0"},
        {"rooms", "The number of rooms.", "count", QString::number(defaults.rooms)},
        {"old-generation", "Behave as the old generation of servers."},
        {"context", "The web context: kesp or razaduvu.", "name", defaults.context},
        {"client-type", "The hotel's edition; MURY is the one without messages.", "code",
         defaults.clientType},
        {"client-version", "The version of the edition, such as MURQ.", "code"},
        {"scope", "The workstation's rooms, such as building=A, floor=1,2 or roomNo=101,102.", "kind=values"},
        {"front-desk", "Let the front desk send a message every so many seconds.", "seconds", "0"},
    });
}

int numberOption(const QCommandLineParser& parser, const QString& name, int largest)
{
    bool isNumber = false;
    const int number = parser.value(name).toInt(&isNumber);
    if (!isNumber || number < 0 || number > largest)
        throw std::invalid_argument(
            QString("--%1 takes a number from 0 to %2").arg(name).arg(largest).toStdString());
    return number;
}

sim::Options readOptions(const QCommandLineParser& parser)
{
    sim::Options options{.rooms = numberOption(parser, "rooms", 100'000),
                         .newGeneration = !parser.isSet("old-generation"),
                         .clientType = parser.value("client-type"),
                         .clientVersion = parser.value("client-version"),
                         .context = parser.value("context"),
                         .scopeType = parser.value("scope").section('=', 0, 0),
                         .scopeValue = parser.value("scope").section('=', 1),
                         .port = quint16(numberOption(parser, "port", 65'535)),
                         .keepJournal = false};
    if (options.context != "kesp" && options.context != "razaduvu")
        throw std::invalid_argument("--context takes kesp or razaduvu");
    if (!QStringList{"", "building", "floor", "roomNo"}.contains(options.scopeType))
        throw std::invalid_argument("--scope takes building=, floor= or roomNo= and a list");
    return options;
}

void sendAnyMessage(sim::HotelServer& server)
{
    static constexpr std::pair<const char*, const char*> messages[] = {
        {"CI", "客人已入住"}, {"CO", "客人退房，请查房"}, {"QR", "请优先打扫"}, {"MB", "客人需要加一床被子"}};
    const auto& [kind, remark] = messages[QRandomGenerator::global()->bounded(int(std::size(messages)))];
    for (const Row& folio : server.query("SELECT rmno FROM folio WHERE sta = 'I' ORDER BY random() LIMIT 1"))
        server.sendMessage(kind, folio["rmno"].toString(), remark);
}

void introduce(sim::HotelServer& server)
{
    QTextStream out(stdout);
    out << "line: " << server.line() << "\nregistration code: " << server.registrationCode() << '\n';
    for (const Row& user : server.query("SELECT code, password FROM users ORDER BY id"))
        out << "account: " << user["code"].toString() << ' ' << user["password"].toString() << '\n';
    out << "ready" << Qt::endl;
}

} // namespace

int main(int argc, char* argv[])
try {
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    describeOptions(parser);
    parser.process(application);

    sim::HotelServer server(readOptions(parser));
    QTimer frontDesk;
    frontDesk.callOnTimeout([&] { sendAnyMessage(server); });
    if (const int seconds = numberOption(parser, "front-desk", 86'400); seconds > 0)
        frontDesk.start(std::chrono::seconds(seconds));

    quitOnSignals(application);
    introduce(server);
    return QCoreApplication::exec();
} catch (const std::exception& error) {
    QTextStream(stderr) << "hotel-simulator: " << QString::fromUtf8(error.what()) << Qt::endl;
    return 1;
}
