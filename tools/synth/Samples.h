#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

inline constexpr int kSampleRate = 44100;

// One channel of sound, with full scale at 1.
using Samples = std::vector<float>;

inline std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

inline float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

inline float Peak(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// `target` grows as far as it has to.
inline void MixInto(Samples& target, const Samples& source, float gain, std::size_t offset = 0) {
    target.resize(std::max(target.size(), offset + source.size()));
    for (std::size_t i = 0; i < source.size(); ++i) target[offset + i] += source[i] * gain;
}

// A two-pole state-variable filter, which stays stable while it is swept.
class Filter {
public:
    struct Outputs {
        float low, band, high;
    };

    void Tune(float hz, float q) {
        _slope = std::tan(std::numbers::pi_v<float> * std::min(hz / kSampleRate, kHighestCutoff));
        _damping = 1 / q;
        _scale = 1 / (1 + _slope * (_slope + _damping));
    }

    Outputs Run(float input) {
        const float high = (input + kAboveDenormal - (_damping + _slope) * _band - _low) * _scale;
        const float band = _slope * high + _band;
        const float low = _slope * band + _low;
        _band = band + _slope * high;
        _low = low + _slope * band;
        return {low, band, high};
    }

private:
    static constexpr float kHighestCutoff = 0.45f;   // of the sample rate
    static constexpr float kAboveDenormal = 1e-12f;  // arithmetic on a state that dies away altogether is slow

    float _slope = 0, _damping = 1, _scale = 1, _band = 0, _low = 0;
};
