/*
 * Reads and writes RIFF sound files of 16-bit samples. The WaveReader constructor finds the
 * format, then the samples, and leaves the stream at the first of them. Read goes on from wherever
 * the stream stands, so nothing else may move it between calls. The reader only refers to the
 * stream, which must outlive it. Decode runs the same reader over a copy in memory.
 */
#include "engine/audio/Wave.h"

#include <algorithm>
#include <bit>
#include <sstream>
#include <stdexcept>

static_assert(std::endian::native == std::endian::little, "fields and samples are copied as they lie in the file");

namespace {

constexpr std::uint16_t kPlainSamples = 1;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint32_t kMaxSampleRate = 192000;
constexpr std::size_t kNameSize = 4;
constexpr std::streamoff kHeaderSize = 12;  // "RIFF", a size and "WAVE"

// Laid out as the file has it: 2+2+4+4+2+2 makes 16 bytes with no padding, so it is copied whole.
struct Format {
    std::uint16_t encoding, channels;
    std::uint32_t sampleRate, bytesPerSecond;
    std::uint16_t bytesPerFrame, bitsPerSample;
};

[[noreturn]] void FailAsCutShort() {
    throw std::runtime_error("the file is cut short");
}

void Take(std::istream& file, void* target, std::size_t size) {
    if (!file.read(static_cast<char*>(target), static_cast<std::streamsize>(size))) FailAsCutShort();
}

template <class T>
T TakeValue(std::istream& file) {
    T value;
    Take(file, &value, sizeof value);
    return value;
}

// A short read leaves zeros in `found`, which match no name used here, instead of throwing.
bool NameFollows(std::istream& file, std::string_view name) {
    char found[kNameSize]{};
    file.read(found, kNameSize);
    return std::string_view(found, kNameSize) == name;
}

// Goes to the content of the chunk, and gives its size.
std::uint32_t FindChunk(std::istream& file, std::string_view name) {
    const std::streamoff end = file.seekg(0, std::ios::end).tellg();
    // Each search starts after the header, so the chunks may come in either order. Past the last
    // one the next read fails, so a missing chunk counts as cut short.
    for (std::streamoff at = kHeaderSize;;) {
        const bool isWanted = NameFollows(file.seekg(at), name);
        const auto size = TakeValue<std::uint32_t>(file);
        at = file.tellg() + std::streamoff(size);
        if (at > end) FailAsCutShort();
        if (isWanted) return size;
        at += size % 2;  // chunks begin at even offsets
    }
}

template <class T>
std::string BytesOf(const T* values, std::size_t count = 1) {
    return {reinterpret_cast<const char*>(values), count * sizeof(T)};
}

// Adds no padding byte, so the content must be even in size, as 16-bit samples are.
std::string Chunk(const char* name, const std::string& content) {
    const auto size = static_cast<std::uint32_t>(content.size());
    return name + BytesOf(&size) + content;
}

}  // namespace

WaveReader::WaveReader(std::istream& file) : _file(file) {
    if (!NameFollows(file, "RIFF") || !NameFollows(file.ignore(sizeof(std::uint32_t)), "WAVE")) {
        throw std::runtime_error("this is not a WAV file");
    }
    // A longer chunk is accepted: its first 16 bytes are used, and the next search starts from the
    // header again.
    if (FindChunk(file, "fmt ") < sizeof(Format)) FailAsCutShort();
    const auto format = TakeValue<Format>(file);
    if (format.encoding != kPlainSamples || format.bitsPerSample != kBitsPerSample || format.channels < 1 ||
        format.channels > 2 || format.sampleRate < 1 || format.sampleRate > kMaxSampleRate) {
        throw std::runtime_error("only 16-bit mono or stereo sound is supported");
    }
    _sampleRate = static_cast<int>(format.sampleRate);
    _channels = format.channels;
    // The division drops a partial frame: 10 bytes of stereo give 10 / 2 / 2 = 2 frames.
    _frames = FindChunk(file, "data") / sizeof(std::int16_t) / format.channels;
    if (_frames == 0) throw std::runtime_error("the file has no samples");
    _firstSample = file.tellg();
}

void WaveReader::Rewind() {
    // A failed stream ignores seeks until it is cleared.
    _file.clear();
    _file.seekg(_firstSample);
    _framesRead = 0;
}

Wave WaveReader::Read(std::size_t mostFrames) {
    // At the end this is 0, and the wave comes back empty.
    const std::size_t frames = std::min(mostFrames, _frames - _framesRead);
    Wave wave{_sampleRate, _channels, std::vector<std::int16_t>(frames * _channels)};
    Take(_file, wave.samples.data(), wave.samples.size() * sizeof(std::int16_t));
    _framesRead += frames;
    return wave;
}

Wave Wave::Decode(std::string_view bytes) {
    std::istringstream file{std::string(bytes)};
    return WaveReader(file).Read(bytes.size());
}

std::string Wave::Encode() const {
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    const auto frameSize = static_cast<std::uint16_t>(channels * sizeof(std::int16_t));
    const Format format{kPlainSamples, static_cast<std::uint16_t>(channels), rate, rate * frameSize, frameSize,
                        kBitsPerSample};
    return Chunk("RIFF",
                 "WAVE" + Chunk("fmt ", BytesOf(&format)) + Chunk("data", BytesOf(samples.data(), samples.size())));
}
