#include "engine/core/RandomSource.h"

#include <algorithm>
#include <limits>

// A counter stepped by an odd constant, with its bits mixed so that near seeds give unrelated numbers.
std::uint32_t RandomSource::Next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    for (int round = 0; round < 2; ++round) bits = (bits ^ (bits >> 32)) * 0xD6E8FEB86659FD93;
    return static_cast<std::uint32_t>(bits >> 32);
}

int RandomSource::Below(int min, int end) {
    if (end <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{end} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
}

float RandomSource::Between(float a, float b) {
    const double t = Next() / static_cast<double>(std::numeric_limits<std::uint32_t>::max());
    return std::clamp(static_cast<float>(a + (double{b} - a) * t), std::min(a, b), std::max(a, b));
}
