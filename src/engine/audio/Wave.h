#pragma once

#include <cstdint>
#include <iosfwd>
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

// Takes the samples of a WAV file a piece at a time, so that a long track is never in memory twice.
class WaveReader {
public:
    // Reads as far as the first sample. Throws as Wave::Decode does.
    explicit WaveReader(std::istream& file);

    double seconds() const { return static_cast<double>(_frames) / _sampleRate; }
    int sampleRate() const { return _sampleRate; }
    int channels() const { return _channels; }
    bool atEnd() const { return _framesRead == _frames; }
    // A frame is one sample of each channel.
    Wave Read(std::size_t mostFrames);
    // Back to the first sample.
    void Rewind();

private:
    std::istream& _file;
    int _sampleRate, _channels;
    std::size_t _frames, _framesRead = 0;
    std::streamoff _firstSample = 0;
};
