/*
 * Turns a seed or a fuzzer's bytes into bounded numbers for the writer of replies. `chance`,
 * `count` and `pick` draw through `below`, which draws through `next`, so the order of the calls
 * decides what each one gets.
 */
#include "GeneratedReplies.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <numeric>

namespace generated {

Choices::Choices(quint64 seed)
    : m_state(seed)
{}

Choices::Choices(QByteArrayView bytes)
    : m_bytes(bytes)
    , m_fromBytes(true)
{}

quint64 Choices::next(int bytes)
{
    if (!m_fromBytes) {
        quint64 mixed = m_state += 0x9E3779B97F4A7C15;
        mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
        mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
        return mixed ^ mixed >> 31;
    }
    quint64 value = 0;
    // Missing bytes count as zero: two asked for with only FF left give FF00.
    for (int byte = 0; byte < bytes; ++byte) {
        value <<= 8;
        if (!m_bytes.isEmpty()) {
            value |= quint8(m_bytes.front());
            m_bytes = m_bytes.sliced(1);
        }
    }
    return value;
}

quint64 Choices::below(quint64 n)
{
    if (n <= 1)
        return 0;
    // Takes no more bytes than `n` needs: one for 256, two for 257.
    const quint64 drawn = next((std::bit_width(n - 1) + 7) / 8);
    // The high half scaled, which a reply of millions of choices would otherwise spend dividing on.
    if (!m_fromBytes && n <= std::numeric_limits<quint32>::max())
        return (drawn >> 32) * n >> 32;
    return drawn % n;
}

bool Choices::chance(double probability)
{
    constexpr quint64 steps = 1 << 16;
    if (probability <= 0)
        return false;
    // Counted down, so that the smallest choice is false.
    return double(steps - 1 - below(steps)) < probability * double(steps);
}

quint64 Choices::count(quint64 most)
{
    // Draws the number of bits first, then a number of that length. For 5 the lengths are 0 to 3,
    // and length 3 gives 4 or 5, cut off at `most`.
    const quint64 bits = below(quint64(std::bit_width(most)) + 1);
    if (bits == 0)
        return 0;
    const quint64 least = quint64(1) << (bits - 1);
    const quint64 highest = std::min(most, (least << 1) - 1);
    return least + below(highest - least + 1);
}

std::size_t Choices::pick(std::initializer_list<quint32> weights)
{
    quint64 left = below(std::accumulate(weights.begin(), weights.end(), quint64(0)));
    std::size_t index = 0;
    for (const quint32 weight : weights) {
        if (left < weight)
            return index;
        left -= weight;
        ++index;
    }
    // Reached only when the weights are empty or all zero.
    return 0;
}

} // namespace generated
