#pragma once

#include "Exchange.h"
#include "Listener.h"
#include "simulator/Mishap.h"

#include <optional>

namespace sim {

/// Every request passes here: it is written into the journal, meets its mishap, if any, and is answered.
class Switchboard {
public:
    using Source = std::function<std::optional<Mishap>(const Call&)>;

    explicit Switchboard(bool keepJournal)
        : m_keepJournal(keepJournal)
    {}

    void handle(const Exchange& exchange, const Connection& connection);

    const QList<Call>& journal() const { return m_journal; }
    void clearJournal() { m_journal.clear(); }

    void addRule(const QString& name, Mishap mishap) { m_rules.push_back({name, std::move(mishap)}); }
    void setSource(Source source) { m_source = std::move(source); }
    void clearMishaps();

    int heldCount();
    /// The calls whose answers are held, oldest first.
    QList<Call> heldCalls();
    void release(const QString& name);
    void releaseAt(int index);

private:
    struct Rule {
        QString name;
        Mishap mishap;
    };
    struct Delivery {
        Call call;
        Connection connection;
        /// None closes the connection.
        std::optional<HttpReply> reply;
        QByteArray cookie;

        void deliver() const { reply ? connection.send(*reply, cookie) : connection.drop(); }
    };

    /// The answers whose client has hung up are held no longer.
    void forgetClosed();
    Mishap mishapFor(const Call& call);
    static std::optional<HttpReply> replyTo(const Exchange& exchange, const Mishap& mishap);

    bool m_keepJournal;
    QList<Call> m_journal;
    std::vector<Rule> m_rules;
    Source m_source;
    std::vector<Delivery> m_held;
    QObject m_timerContext;
};

} // namespace sim
