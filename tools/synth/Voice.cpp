/*
 * Renders a note by adding up the layers of its instrument. RenderNote calls RenderLayer for each
 * repeat of a layer; that makes a tone or noise, filters it and applies the envelope, and
 * RenderNote then scales the result and mixes it in at its offset. Tones read wave tables that
 * Period builds on first use and keeps. One generator is handed through all of it, so the order of
 * the draws is part of the sound.
 */
#include "Voice.h"

#include <map>
#include <random>

namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr int kTableSize = 4096;
constexpr int kMostHarmonics = 256;
constexpr float kHighestHarmonicHz = 17000;
constexpr std::size_t kControlPeriod = 16;  // samples between readings of the curves
constexpr float kDecayDepth = 4.6f;         // a decay falls by 40 dB in its time
constexpr float kVibratoOnset = 0.25f;

float Interval(float semitones) {
    return std::exp2(semitones / 12);
}

// From -1 to 1. The standard distributions differ between libraries; the generator does not.
float Draw(std::mt19937& random) {
    return static_cast<float>(random() / (std::mt19937::max() / 2.0) - 1);
}

// The Fourier series of each shape: all harmonics for a saw, odd ones for a square, and odd ones
// with alternating signs and squared divisors for a triangle. A sine asks for number 1 alone,
// which the last line turns into 1.
float HarmonicWeight(Shape shape, int number) {
    if (shape == Shape::Saw) return 1.0f / number;
    if (number % 2 == 0) return 0;
    if (shape == Shape::Square) return 1.0f / number;
    return (number % 4 == 1 ? 1.0f : -1.0f) / (number * number);
}

// One period, summed from only those harmonics that the sample rate can carry, so nothing folds back.
const Samples& Period(Shape shape, float highestHz) {
    static std::map<std::pair<Shape, int>, Samples> sTables;
    // For 440 Hz this gives 38 harmonics. Above 17000 Hz the clamp still leaves the fundamental.
    const int fitting = std::clamp(static_cast<int>(kHighestHarmonicHz / highestHz), 1, kMostHarmonics);
    const int harmonics = shape == Shape::Sine ? 1 : fitting;
    // Adding to a map does not move its other entries, so references handed out earlier stay
    // valid; AddTone holds two at once.
    Samples& table = sTables[{shape, harmonics}];
    if (!table.empty()) return table;
    // The extra entry repeats the first, so that ReadPeriod can interpolate past the last step
    // without wrapping.
    table.resize(kTableSize + 1);
    for (int number = 1; number <= harmonics; ++number) {
        const float weight = HarmonicWeight(shape, number);
        for (int i = 0; i <= kTableSize; ++i)
            table[i] += weight * std::sin(kTurn * (i * number % kTableSize) / kTableSize);
    }
    return table;
}

float ReadPeriod(const Samples& table, double turns) {
    // Subtracting the floor also wraps negative phases: -0.25 turns reads at 3072. A tiny negative
    // phase can round up to a full turn, which the limit on the index catches.
    const double place = (turns - std::floor(turns)) * kTableSize;
    const int index = std::min(static_cast<int>(place), kTableSize - 1);
    return table[index] + (table[index + 1] - table[index]) * static_cast<float>(place - index);
}

// An hz curve is absolute, while a ratio curve follows the note. The phase is summed step by step
// instead of computed from the time, so a change of pitch bends the wave without a jump.
void AddTone(Samples& samples, const Layer& layer, float noteHz, float tuning, double turns) {
    const Curve& curve = layer.hz ? layer.hz : layer.ratio;
    const float scale = (layer.hz ? 1 : noteHz) * tuning;
    const float length = static_cast<float>(samples.size()) / kSampleRate;
    // The highest point of the curve picks the table, so one table serves the whole glide.
    const Samples& table = Period(layer.shape, std::ranges::max(curve.points) * scale);
    const Samples& sine = Period(Shape::Sine, scale);
    float step = 0, depth = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i % kControlPeriod == 0) {
            const float time = static_cast<float>(i) / kSampleRate;
            const float bend =
                layer.vibrato * std::min(time / kVibratoOnset, 1.0f) * ReadPeriod(sine, layer.rate * time);
            step = curve.At(time, length) * scale * Interval(bend) / kSampleRate;
            // From radians to turns, the unit of the phase that it shifts.
            depth = layer.depth.At(time, length) / kTurn;
        }
        samples[i] += ReadPeriod(table, layer.fm > 0 ? turns + depth * ReadPeriod(sine, turns * layer.fm) : turns);
        turns += step;
    }
}

void ApplyFilter(Samples& samples, const Curve& cutoff, float tuning, float q, float Filter::Outputs::*output) {
    if (!cutoff) return;
    const float length = static_cast<float>(samples.size()) / kSampleRate;
    Filter filter;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The first pass tunes the filter before it runs.
        if (i % kControlPeriod == 0) filter.Tune(cutoff.At(static_cast<float>(i) / kSampleRate, length) * tuning, q);
        samples[i] = filter.Run(samples[i]).*output;
    }
}

void ApplyEnvelope(Samples& samples, const Layer& layer) {
    const auto ease = [](float share) { return share < 1 ? share * share * (3 - 2 * share) : 1; };
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) / kSampleRate;
        const float left = static_cast<float>(samples.size() - 1 - i) / kSampleRate;
        // Stays at 1 through the attack, then reaches about 0.01 after the decay time. With a
        // sustain of 0.5 the level is then 0.505.
        const float fall = std::exp(-kDecayDepth * std::max(time - layer.attack, 0.0f) / layer.decay);
        samples[i] *= ease(time / layer.attack) * std::lerp(layer.sustain, 1.0f, fall) * ease(left / layer.release);
        // A tremolo of 0.4 swings the gain between 1 and 0.6.
        if (layer.tremolo > 0) samples[i] *= 1 - layer.tremolo * (1 - std::cos(kTurn * layer.rate * time)) / 2;
    }
}

Samples RenderLayer(const Layer& layer, float noteHz, float noteSeconds, float tuning, std::mt19937& random) {
    // Without sustain a layer ignores how long the note is held: the default one lasts 0.002 + 0.3
    // + 0.02 = 0.322 seconds. A hold replaces either length, and the release is added to it.
    const float natural = layer.sustain > 0 ? noteSeconds : layer.attack + layer.decay;
    Samples samples(SampleCount((layer.hold > 0 ? layer.hold : natural) + layer.release));
    if (layer.shape == Shape::Noise) {
        for (float& sample : samples) sample = Draw(random);
    } else {
        AddTone(samples, layer, noteHz, tuning, 0);
        if (layer.detune > 0) {
            // Quieter than the middle one, so that the beating never cancels the note.
            Samples sides(samples.size());
            for (const float side : {-1, 1})
                AddTone(sides, layer, noteHz, tuning * Interval(side * layer.detune), Draw(random));
            MixInto(samples, sides, 0.4f);
        }
    }
    ApplyFilter(samples, layer.lowpass, tuning, layer.q, &Filter::Outputs::low);
    ApplyFilter(samples, layer.highpass, tuning, layer.q, &Filter::Outputs::high);
    ApplyFilter(samples, layer.bandpass, tuning, layer.q, &Filter::Outputs::band);
    ApplyEnvelope(samples, layer);
    return samples;
}

}  // namespace

Samples RenderNote(const Instrument& instrument, float pitch, float seconds) {
    constexpr float kConcertPitch = 69, kConcertHz = 440;
    const float noteHz = kConcertHz * Interval(pitch - kConcertPitch);
    // Seeded alike for every note, which makes the result repeatable.
    std::mt19937 random;
    Samples note;
    for (const Layer& layer : instrument) {
        for (int i = 0; i < layer.repeat; ++i) {
            const Samples samples = RenderLayer(layer, noteHz, seconds, Interval(layer.scatter * Draw(random)), random);
            // Later repeats slip by up to half a step either way. The first stays put, so the
            // share cannot fall below 0.
            const float slip = i > 0 && layer.scatter > 0 ? Draw(random) / 2 : 0;
            // With 4 repeats over 0.2 seconds and a fade of 0.25, the third has a share of 0.5
            // when it does not slip: it starts 0.1 seconds in, at half the gain.
            const float share = (i + slip) / layer.repeat;
            const float gain = layer.gain * std::pow(layer.fade, share);
            const float peak = Peak(samples);
            // Dividing by the peak makes the gain hold whatever the filters took away. A silent
            // layer has no peak to divide by.
            if (peak > 0) MixInto(note, samples, gain / peak, SampleCount(layer.at + layer.over * share));
        }
    }
    return note;
}
