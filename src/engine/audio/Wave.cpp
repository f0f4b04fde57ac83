#include "engine/audio/Wave.h"

#include <bit>
#include <cstring>
#include <stdexcept>

static_assert(std::endian::native == std::endian::little, "fields and samples are copied as they lie in the file");

namespace {

constexpr std::uint16_t kPlainSamples = 1;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint32_t kMaxSampleRate = 192000;
constexpr std::size_t kNameSize = 4;

struct Format {
    std::uint16_t encoding, channels;
    std::uint32_t sampleRate, bytesPerSecond;
    std::uint16_t bytesPerFrame, bitsPerSample;
};

std::string_view Take(std::string_view& bytes, std::size_t count) {
    if (count > bytes.size()) throw std::runtime_error("the file is cut short");
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

template <class T>
T TakeValue(std::string_view& bytes) {
    T value;
    std::memcpy(&value, Take(bytes, sizeof value).data(), sizeof value);
    return value;
}

std::string_view FindChunk(std::string_view chunks, std::string_view name) {
    for (;;) {
        const bool isWanted = Take(chunks, kNameSize) == name;
        const std::string_view content = Take(chunks, TakeValue<std::uint32_t>(chunks));
        if (isWanted) return content;
        Take(chunks, content.size() % 2);  // chunks begin at even offsets
    }
}

template <class T>
std::string BytesOf(const T* values, std::size_t count = 1) {
    return {reinterpret_cast<const char*>(values), count * sizeof(T)};
}

std::string Chunk(const char* name, const std::string& content) {
    const auto size = static_cast<std::uint32_t>(content.size());
    return name + BytesOf(&size) + content;
}

}  // namespace

Wave Wave::Decode(std::string_view bytes) {
    std::string_view chunks = bytes.starts_with("RIFF") ? FindChunk(bytes, "RIFF") : "";
    if (!chunks.starts_with("WAVE")) throw std::runtime_error("this is not a WAV file");
    chunks.remove_prefix(kNameSize);

    std::string_view formatBytes = FindChunk(chunks, "fmt ");
    const auto format = TakeValue<Format>(formatBytes);
    if (format.encoding != kPlainSamples || format.bitsPerSample != kBitsPerSample || format.channels < 1 ||
        format.channels > 2 || format.sampleRate < 1 || format.sampleRate > kMaxSampleRate) {
        throw std::runtime_error("only 16-bit mono or stereo sound is supported");
    }

    const std::string_view data = FindChunk(chunks, "data");
    const std::size_t frames = data.size() / sizeof(std::int16_t) / format.channels;
    if (frames == 0) throw std::runtime_error("the file has no samples");
    Wave wave{static_cast<int>(format.sampleRate), format.channels};
    wave.samples.resize(frames * format.channels);
    std::memcpy(wave.samples.data(), data.data(), wave.samples.size() * sizeof(std::int16_t));
    return wave;
}

std::string Wave::Encode() const {
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    const auto frameSize = static_cast<std::uint16_t>(channels * sizeof(std::int16_t));
    const Format format{kPlainSamples, static_cast<std::uint16_t>(channels), rate, rate * frameSize, frameSize,
                        kBitsPerSample};
    return Chunk("RIFF",
                 "WAVE" + Chunk("fmt ", BytesOf(&format)) + Chunk("data", BytesOf(samples.data(), samples.size())));
}
