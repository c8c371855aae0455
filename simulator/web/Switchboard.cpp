/*
 * Decides what becomes of each request and when its answer leaves. Switchboard::handle journals
 * the call, lets mishapFor choose a mishap, has replyTo produce the reply, and then holds, delays
 * or delivers it. Held answers wait in m_held in order of arrival until they are released or their
 * client is found to have left.
 */
#include "Switchboard.h"

#include <QTimer>

#include <stdexcept>

namespace sim {

void Switchboard::handle(const Exchange& exchange, const Connection& connection)
{
    if (m_keepJournal)
        m_journal.append(exchange.call);

    const Mishap mishap = mishapFor(exchange.call);
    // The reply is made now even if it is to wait, because book is good only until the request's
    // handler returns. The books thus change on receipt, and only the delivery is late.
    const Delivery delivery{exchange.call, connection, replyTo(exchange, mishap), exchange.cookie};
    if (mishap.m_held)
        m_held.push_back(delivery);
    else if (mishap.m_delay.count() > 0)
        QTimer::singleShot(mishap.m_delay, Qt::PreciseTimer, &m_timerContext,
                           [delivery] { delivery.deliver(); });
    else
        delivery.deliver();
}

void Switchboard::clearMishaps()
{
    m_rules.clear();
    m_source = {};
}

void Switchboard::forgetClosed()
{
    std::erase_if(m_held, [](const Delivery& held) { return !held.connection.isOpen(); });
}

int Switchboard::heldCount()
{
    forgetClosed();
    return int(m_held.size());
}

QList<Call> Switchboard::heldCalls()
{
    forgetClosed();
    QList<Call> calls;
    for (const Delivery& held : m_held)
        calls.append(held.call);
    return calls;
}

void Switchboard::release(const QString& name)
{
    // The list is emptied first, so that answers which do not match can be put back in their old
    // order. An empty name releases all.
    for (Delivery& held : std::exchange(m_held, {})) {
        if (name.isEmpty() || held.call.name == name)
            held.deliver();
        else
            m_held.push_back(std::move(held));
    }
}

void Switchboard::releaseAt(int index)
{
    // heldCount first drops the answers whose client has left, so the index refers to the list as
    // heldCalls would give it.
    if (index < 0 || index >= heldCount())
        throw std::out_of_range("no answer is held at " + std::to_string(index));
    m_held[index].deliver();
    m_held.erase(m_held.begin() + index);
}

Mishap Switchboard::mishapFor(const Call& call)
{
    for (auto& [name, mishap] : m_rules) {
        // The first matching rule with uses left wins and loses one use; a used-up rule is passed
        // over, and the source is asked only when no rule applies.
        if (name == call.name && mishap.m_times > 0 && (!mishap.m_condition || mishap.m_condition(call))) {
            --mishap.m_times;
            return mishap;
        }
    }
    return (m_source ? m_source(call) : std::nullopt).value_or(Mishap(Mishap::Outcome::Normal));
}

std::optional<HttpReply> Switchboard::replyTo(const Exchange& exchange, const Mishap& mishap)
{
    using enum Mishap::Outcome;
    switch (mishap.m_outcome) {
    case Normal:
        return exchange.book();
    case Fault:
        return exchange.refuse({mishap.m_faultDetail, mishap.m_faultCode});
    case Answer:
        return exchange.answer(mishap.m_result);
    case Garble:
        return HttpReply{.type = exchange.book().type, .body = "\xFF\xFE<garbled"};
    case DropAfter:
        // The request is carried out but its reply thrown away: the books have changed and the
        // client cannot tell.
        exchange.book();
        break;
    case DropBefore:
        break;
    }
    return std::nullopt;
}

} // namespace sim
