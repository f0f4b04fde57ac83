#pragma once

#include <cstdint>

// A small generator that gives the same numbers for a seed on every platform.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : _state(seed) {}

    std::uint32_t Next();
    // From `min` up to but not including `end`; `min` when that is no range.
    int Below(int min, int end);
    // Both bounds can come, and they may be given in either order.
    float Between(float a, float b);

private:
    std::uint64_t _state;
};
