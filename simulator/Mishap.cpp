/*
 * Builds mishaps as values: a static method picks the outcome, and each modifier returns a changed
 * copy. In `Mishap::fault().held().times(2)` every step leaves the mishap before it untouched, so
 * a base mishap can be reused.
 */
#include "Mishap.h"

#include <limits>

namespace sim {

// The body is visible in this file only, so the modifiers that use it have to be defined here too.
template <typename T>
Mishap Mishap::with(T Mishap::*field, T value) const
{
    Mishap changed = *this;
    changed.*field = std::move(value);
    return changed;
}

Mishap Mishap::delay(std::chrono::milliseconds duration)
{
    return Mishap(Outcome::Normal).with(&Mishap::m_delay, duration);
}

Mishap Mishap::hold()
{
    return Mishap(Outcome::Normal).held();
}

Mishap Mishap::fault(Text detail, QString code)
{
    return Mishap(Outcome::Fault)
        .with(&Mishap::m_faultDetail, std::move(detail))
        .with(&Mishap::m_faultCode, std::move(code));
}

Mishap Mishap::answer(amf::Value result)
{
    return Mishap(Outcome::Answer).with(&Mishap::m_result, std::move(result));
}

Mishap Mishap::garble()
{
    return Mishap(Outcome::Garble);
}

Mishap Mishap::dropBefore()
{
    return Mishap(Outcome::DropBefore);
}

Mishap Mishap::dropAfter()
{
    return Mishap(Outcome::DropAfter);
}

Mishap Mishap::held() const
{
    return with(&Mishap::m_held, true);
}

Mishap Mishap::times(int count) const
{
    return with(&Mishap::m_times, count);
}

Mishap Mishap::always() const
{
    // This is the plain count 2147483647, so a later `times` in the chain replaces it.
    return times(std::numeric_limits<int>::max());
}

Mishap Mishap::when(Condition condition) const
{
    return with(&Mishap::m_condition, std::move(condition));
}

} // namespace sim
