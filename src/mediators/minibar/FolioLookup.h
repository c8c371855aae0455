#pragma once

#include "mediators/Showing.h"

/// Finds the open folio of the current room, or of the room-check message that led to it. Without one, an
/// alert leaves the screen. However the lookup ends, it takes the showing's busy overlay down.
class FolioLookup {
public:
    struct Options {
        /// Goes on with the screen once the folio is confirmed.
        std::function<void()> accepted;
        /// The server could not be reached; nothing has been said to the user.
        std::function<void()> unanswered;
        bool notesOnAccount = false;
    };

    explicit FolioLookup(Showing& showing);

    void checkMasterIsInI(Options options);

    /// The folio that the server has confirmed to the present showing; empty for none. The model's folio id
    /// is no such proof: it may be left over from another room.
    QString folio() const { return m_confirmedTo ? m_folio : QString(); }
    /// Withdraws the confirmation and empties the model's folio id.
    void forget();

private:
    Replies replies(Delegate::ResultCallback result);
    void findById();
    void findByRoom();
    void folioArrived(const QString& id, const amf::Value& masterBase);
    void foliosArrived(const Rows& folios);
    void accept(const QString& id);
    void reject(const QString& reason);

    Showing& m_showing;
    TheModel& theModel;
    Options m_options;
    QString m_folio;
    QPointer<QObject> m_confirmedTo;
};
