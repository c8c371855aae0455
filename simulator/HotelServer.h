#pragma once

#include "Mishap.h"
#include "Options.h"

#include <QList>

#include <memory>
#include <optional>

namespace sim {

/// A hotel server on the loopback interface. It runs in the event loop of the thread that makes it.
///
/// An empty context means the hotel's own; "kesp1" is the training hotel.
class HotelServer {
public:
    /// Listens at once; throws when the port is taken.
    explicit HotelServer(Options options = {});
    ~HotelServer();

    /// "http://127.0.0.1:port/"
    QString line() const;
    /// What a user types to add this hotel to the client.
    QString registrationCode() const;

    const QList<Call>& journal() const;
    QList<Call> calls(const QString& name) const;
    void clearJournal();

    /// Lets a mishap befall the calls of that name. Of several that fit a call, the earliest applies.
    void on(const QString& name, Mishap mishap);
    /// Asked about every call that no rule of `on` fits.
    void setMishaps(std::function<std::optional<Mishap>(const Call&)> source);
    /// Forgets the rules and the source; answers that are held stay held.
    void clearMishaps();

    /// The held answers whose connection is still open.
    int heldCount() const;
    /// The calls whose answers are held, oldest first, as `releaseAt` counts them.
    QList<Call> heldCalls() const;
    /// Delivers the held answers of that name, or all of them, oldest first.
    void release(const QString& name = {});
    /// Delivers one held answer; 0 is the oldest. Throws when there is no such answer.
    void releaseAt(int index);

    /// Refuses every connection, and drops the idle ones, until the line is opened again: the client's calls
    /// then never leave it. An answer that is held meanwhile still arrives, and closes its connection.
    void setLineOpen(bool open);
    /// Logs everybody out: until they log in again, their calls fault with the detail SESSION_INVALID.
    void expireSessions();
    /// The front desk sends housekeeping a message about a room and the guest in it.
    void sendMessage(const QString& checkType, const QString& rmno, const QString& remark,
                     const QString& context = {});
    /// Serves a file under a path below the line. Its calls and mishaps go by `path`, exactly as given.
    void serve(const QString& path, QByteArray body, int status = 200);

    /// None when the call changes nothing, as a read or a call that fits no operation; otherwise the rooms
    /// whose books it changes, as they stand now: none for a change about no room, such as a device's repair.
    std::optional<QStringList> roomsChangedBy(const Call& call);

    /// One statement on the hotel's books. A bad statement throws.
    Rows query(const QString& sql, const QString& context = {});
    void execute(const QString& sql, const QString& context = {});

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace sim
