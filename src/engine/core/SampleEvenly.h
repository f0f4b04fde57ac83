#pragma once

#include <vector>

#include "engine/core/Math.h"

// The value at `share` of the way along keys that lie evenly from 0 to 1. There must be one at least.
template <class T>
T SampleEvenly(const std::vector<T>& keys, float share) {
    const float place = Clamp01(share) * static_cast<float>(keys.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], place - static_cast<float>(index));
}
