#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

using Samples = std::vector<double>;

inline double percentile(Samples samples, double fraction)
{
    std::sort(samples.begin(), samples.end());
    return samples.at(std::size_t(fraction * double(samples.size() - 1)));
}

inline double median(const Samples& samples)
{
    return percentile(samples, 0.5);
}

inline double milliseconds(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

inline void report(const char* name, double value)
{
    std::printf("%s %.2f\n", name, value);
    std::fflush(stdout);
}

/// The median of a figure's rounds, with the least and the most of them, since one round alone says little on
/// a machine that others share.
inline void report(const char* name, const Samples& rounds)
{
    const auto [least, most] = std::minmax_element(rounds.begin(), rounds.end());
    std::printf("%s %.2f min %.2f max %.2f\n", name, median(rounds), *least, *most);
    std::fflush(stdout);
}

/// Each of the first divided by the one of the second taken in the same turn.
inline Samples ratios(const Samples& numerators, const Samples& denominators)
{
    Samples quotients;
    for (std::size_t turn = 0; turn < numerators.size(); ++turn)
        quotients.push_back(numerators.at(turn) / denominators.at(turn));
    return quotients;
}

/// Runs since the event loop began on the event that is being handled.
const QElapsedTimer& currentEventTimer();

void measureDecode();
/// Prints the first and the second decode of this process.
void measureFreshDecodes();
void measurePeak();
/// Prints what one decode of a crafted reply grew the peak of this process by, and how long it took.
void measurePeakDecode(const QStringList& words);
void measureBoard();
void measureStart();
void measureShift();
void measureTap();

/// A figure of a process's status in kilobytes: VmRSS, its resident memory, or VmHWM, the peak of that.
double statusKilobytes(qint64 processId, const char* field);

inline double residentKilobytes(qint64 processId)
{
    return statusKilobytes(processId, "VmRSS");
}
