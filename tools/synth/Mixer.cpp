#include "Mixer.h"

#include <array>
#include <limits>
#include <map>
#include <stdexcept>

#include "Voice.h"

namespace {

using Channels = std::vector<Samples>;

constexpr double kTailSeconds = 2.5;  // for the room and the echo to die away in
constexpr float kLoudness = -13;      // decibels of full scale, over the loudest moment
constexpr float kCeiling = 0.84f;
constexpr float kMostLimiting = 1.6f;  // a peak is pressed down by no more than this; beyond it all is turned down

void CutBelow(Samples& samples, float hz, float q) {
    Filter filter;
    filter.Tune(hz, q);
    for (float& sample : samples) sample = filter.Run(sample).high;
}

// The root mean square of the loudest tenth of a second, leaving out the lows that a small speaker does not play.
float Loudness(Samples samples) {
    CutBelow(samples, 70, 0.5f);
    const std::size_t window = SampleCount(0.1);
    double energy = 0, most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    if (most < 1e-9) throw std::runtime_error("the sound, or one of its parts, is silent");
    return static_cast<float>(std::sqrt(most / window));
}

Samples RenderPart(const Part& part) {
    std::map<std::pair<float, std::size_t>, Samples> rendered;
    Samples samples;
    for (const Note& note : part.notes) {
        Samples& sound = rendered[{note.pitch, SampleCount(note.seconds)}];
        if (sound.empty()) sound = RenderNote(part.instrument, note.pitch, note.seconds);
        MixInto(samples, sound, note.strength, SampleCount(note.start));
    }
    return samples;
}

// Delay lines of unrelated lengths that feed one another, each losing its highs on the way round.
void AddRoom(Channels& mix, Samples send, float ringSeconds) {
    constexpr std::array<std::size_t, 8> kLengths{887, 1103, 1361, 1571, 1847, 2089, 2383, 2749};
    constexpr float kBrightness = 0.55f, kReturn = 0.4f;
    struct Line {
        Samples delayed;
        float feedback = 0, output = 0;
    };
    std::vector<Line> lines;
    for (const std::size_t length : kLengths) {
        lines.push_back({Samples(length), FromDecibels(-60.0f * length / kSampleRate / ringSeconds)});
    }
    send.resize(mix[0].size());
    CutBelow(send, 250, 0.7f);
    for (std::size_t i = 0; i < send.size(); ++i) {
        float shared = 0;
        for (Line& line : lines) {
            line.output += (line.delayed[i % line.delayed.size()] - line.output) * kBrightness;
            shared += line.output * 2 / kLengths.size();
        }
        for (std::size_t n = 0; n < lines.size(); ++n) {
            Line& line = lines[n];
            const float sign = n & 2 ? -1 : 1;
            line.delayed[i % line.delayed.size()] = sign * send[i] + (line.output - shared) * line.feedback;
            mix[n % mix.size()][i] += line.output * kReturn;
        }
    }
}

// Each repeat is duller than the last, and on the other side.
void AddEcho(Channels& mix, Samples send, double gapSeconds) {
    constexpr int kRepeats = 4;
    constexpr float kFeedback = 0.4f;
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
        Filter filter;
        filter.Tune(4000, 0.6f);
        for (float& sample : send) sample = filter.Run(sample).low;
        MixInto(mix[repeat % mix.size()], send, std::pow(kFeedback, repeat), SampleCount(gapSeconds * (repeat + 1)));
    }
}

Channels MixParts(const Recipe& recipe) {
    Channels mix(recipe.isTrack ? 2 : 1);
    Samples room, echo;
    for (const Part& part : recipe.parts) {
        const Samples samples = RenderPart(part);
        const float gain = FromDecibels(part.level) / Loudness(samples);
        MixInto(mix[0], samples, gain * std::sqrt(1 - part.pan));
        if (recipe.isTrack) MixInto(mix[1], samples, gain * std::sqrt(1 + part.pan));
        MixInto(room, samples, gain * part.room);
        MixInto(echo, samples, gain * part.echo);
    }
    AddEcho(mix, std::move(echo), recipe.barSeconds * 3 / 16);
    const std::size_t length = std::max(mix.front().size(), mix.back().size()) + SampleCount(kTailSeconds);
    for (Samples& channel : mix) channel.resize(length);
    AddRoom(mix, std::move(room), recipe.isTrack ? 1.5f : 0.9f);
    for (Samples& channel : mix) CutBelow(channel, 30, 0.7f);
    return mix;
}

// What rings on past the end is heard at the beginning, as it will be when the loop comes round.
void WrapAround(Samples& samples, std::size_t length) {
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void TrimTail(Samples& samples) {
    const float floor = Peak(samples) * FromDecibels(-50);
    while (std::abs(samples.back()) < floor) samples.pop_back();
    const std::size_t fade = std::min(SampleCount(0.02), samples.size() / 4);
    for (std::size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
}

// The gain for each frame: `gain`, dipping ahead of each peak that would pass the ceiling and recovering after it.
Samples LimitedGains(const Channels& mix, float gain, bool loops) {
    constexpr float kDipPerSample = 1.0015f, kRecoveryPerSample = 1.0001f;
    const std::size_t count = mix[0].size();
    Samples gains(count, gain);
    for (const Samples& channel : mix) {
        for (std::size_t i = 0; i < count; ++i) {
            if (std::abs(channel[i]) * gains[i] > kCeiling) gains[i] = kCeiling / std::abs(channel[i]);
        }
    }
    const std::size_t steps = loops ? 2 * count : count;
    const auto at = [&](std::size_t i) -> float& { return gains[i % count]; };
    for (std::size_t i = 1; i < steps; ++i) at(i) = std::min(at(i), at(i - 1) * kRecoveryPerSample);
    for (std::size_t i = steps - 1; i > 0; --i) at(i - 1) = std::min(at(i - 1), at(i) * kDipPerSample);
    return gains;
}

}  // namespace

Wave Mix(const Recipe& recipe) {
    Channels mix = MixParts(recipe);
    const bool loops = recipe.loopBars > 0;
    if (recipe.isTrack && !loops) throw std::runtime_error("a track needs its number of bars");

    float gain = std::numeric_limits<float>::max();
    for (Samples& channel : mix) {
        if (loops) WrapAround(channel, SampleCount(recipe.loopBars * recipe.barSeconds));
        gain = std::min({gain, FromDecibels(kLoudness) / Loudness(channel), kCeiling * kMostLimiting / Peak(channel)});
    }
    if (!loops) TrimTail(mix[0]);

    const Samples gains = LimitedGains(mix, gain, loops);
    Wave wave{kSampleRate, static_cast<int>(mix.size())};
    for (std::size_t i = 0; i < gains.size(); ++i) {
        for (const Samples& channel : mix) {
            wave.samples.push_back(static_cast<std::int16_t>(std::lround(channel[i] * gains[i] * INT16_MAX)));
        }
    }
    return wave;
}
