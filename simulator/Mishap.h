#pragma once

#include "Call.h"

#include <chrono>
#include <functional>

namespace sim {

/// Something that goes wrong with a call.
class Mishap {
public:
    using Condition = std::function<bool(const Call&)>;

    /// Booked at once and answered later, in real time.
    static Mishap delay(std::chrono::milliseconds duration);
    /// Booked at once and answered on `HotelServer::release`.
    static Mishap hold();
    /// Not booked. Outside the broker it is the HTTP status 500.
    static Mishap fault(Text detail = {}, QString code = "Server.Processing");
    /// Not booked, and answered with this result. Outside the broker its text or bytes are the whole body.
    static Mishap answer(amf::Value result);
    /// Booked, and answered with bytes that cannot be decoded.
    static Mishap garble();
    /// The connection closes before the call is booked.
    static Mishap dropBefore();
    /// The connection closes after the call is booked.
    static Mishap dropAfter();

    /// The same, but the client learns of it only on `HotelServer::release`.
    [[nodiscard]] Mishap held() const;
    /// Befalls that many calls instead of one.
    [[nodiscard]] Mishap times(int count) const;
    [[nodiscard]] Mishap always() const;
    /// Spares the calls that do not meet the condition.
    [[nodiscard]] Mishap when(Condition condition) const;

private:
    friend class Switchboard;
    enum class Outcome { Normal, Fault, Answer, Garble, DropBefore, DropAfter };

    explicit Mishap(Outcome outcome)
        : m_outcome(outcome)
    {}
    template <typename T>
    Mishap with(T Mishap::*field, T value) const;

    Outcome m_outcome;
    amf::Value m_result;
    Text m_faultDetail;
    QString m_faultCode;
    std::chrono::milliseconds m_delay{0};
    bool m_held = false;
    int m_times = 1;
    Condition m_condition;
};

} // namespace sim
