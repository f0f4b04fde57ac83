#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The content of a WAV file: 16-bit samples, in one channel or interleaved in two.
struct Wave {
    int sampleRate = 0;
    int channels = 1;
    std::vector<std::int16_t> samples;

    // Throws std::runtime_error, with the reason, on any other kind of file and on one that is cut short.
    static Wave Decode(std::string_view bytes);
    std::string Encode() const;

    double seconds() const { return static_cast<double>(samples.size()) / channels / sampleRate; }
};
