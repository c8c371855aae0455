#pragma once

#include "simulator/HotelServer.h"
#include "support/Driver.h"

#include <QMap>

/// Looks over a user's shoulder, and checks that the server is told and books only what was on the screen.
class Auditor {
public:
    Auditor(Driver& driver, sim::HotelServer& server);

    /// The screen in front, by its class name.
    QString screen() const;

    void userLogsIn(const QString& account) { m_account = account; }
    void userPicksRoom(const QString& rmno) { m_room = rmno; }
    /// Whatever the user chose in the application before is gone with it.
    void userRestartsTheApplication() { m_chosenFor.clear(); }
    /// Before and after whatever the user does.
    void readScreen();

    /// As a call reaches the server.
    void checkCall(const sim::Call& call);
    void checkBooks();

    QSet<QString> screensSeen;
    QMap<QString, int> writes;
    int postedArticles = 0;

private:
    void readArticles();
    void readCart();
    void checkPostedArticle(const Row& article);

    Driver& m_driver;
    sim::HotelServer& m_server;
    QString m_account;
    QString m_screen;
    QString m_room;
    QStringList m_selectedRooms;
    QMap<QString, bool> m_tileWasChosen;
    /// Choosing an article allows one posting of it, to the room that it was chosen for.
    QMap<QString, QString> m_chosenFor;
    QMap<QString, double> m_shownAmounts;
    QMap<QString, QString> m_lastAudited; // by context
};
