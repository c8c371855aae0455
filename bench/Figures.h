#pragma once

#include <QElapsedTimer>
#include <QString>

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

/// Runs since the event loop began on the event that is being handled.
const QElapsedTimer& currentEventTimer();

void measureDecode();
void measureBoard();
void measureStart();
void measureShift();
void measureTap();

double residentKilobytes(qint64 processId);
