#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

/// Where a series of samples has settled: the first sample that none of the next `span` fell below, as
/// `fell(earlier, later)` judges, or none while no sample has been followed that long. What only grows has
/// settled at once, so that the growth still counts against the program.
template <typename Sample, typename Fell>
std::optional<std::size_t> settledFrom(const std::vector<Sample>& samples, std::size_t span, Fell fell)
{
    for (std::size_t from = 0; from + span < samples.size(); ++from) {
        const auto later = samples.begin() + std::ptrdiff_t(from);
        if (std::none_of(later + 1, later + std::ptrdiff_t(span) + 1,
                         [&](const Sample& sample) { return fell(samples[from], sample); }))
            return from;
    }
    return std::nullopt;
}
