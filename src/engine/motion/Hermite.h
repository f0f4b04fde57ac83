#pragma once

// The cubic that leaves `from` and reaches `to` with the given slopes, as `t` goes from 0 to 1.
template <class V>
V Hermite(V from, V fromSlope, V to, V toSlope, float t) {
    const V change = to - from;
    const float left = 1 - t;
    return from + change * t + ((fromSlope - change) * left - (toSlope - change) * t) * (t * left);
}
