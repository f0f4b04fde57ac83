#pragma once

#include <string>
#include <vector>

// A sound as its text describes it: see docs/sound.md. Times are seconds, and pitches semitones with middle C at 60.

// A positive value that glides through evenly spaced points, then stays at the last.
struct Curve {
    std::vector<float> points;
    float seconds = 0;  // 0: as long as its layer

    explicit operator bool() const { return !points.empty(); }
    float At(float time, float layerSeconds) const;
};

enum class Shape { Sine, Triangle, Saw, Square, Noise };

// One oscillator with its filters and envelope.
struct Layer {
    Shape shape = Shape::Sine;
    Curve hz, ratio{{1}};
    float fm = 0;
    Curve depth{{1}};
    float detune = 0, vibrato = 0, tremolo = 0, rate = 6;
    Curve lowpass, highpass, bandpass;
    float q = 0.7f;
    float at = 0, gain = 1;
    float attack = 0.002f, decay = 0.3f, sustain = 0, hold = 0, release = 0.02f;
    float repeat = 1, over = 0, scatter = 0, fade = 1;
};

using Instrument = std::vector<Layer>;

struct Note {
    double start = 0;
    float seconds = 0;
    float pitch = 69;
    float strength = 1;
};

struct Part {
    Instrument instrument;
    std::vector<Note> notes;
    float level = 0;  // decibels
    float pan = 0, room = 0, echo = 0;
};

struct Recipe {
    bool isTrack = false;
    double barSeconds = 1;
    int loopBars = 0;  // 0: it plays once
    std::vector<Part> parts;

    // The files are read as one text. Throws std::runtime_error, naming the file and the line.
    static Recipe Read(const std::vector<std::string>& files);
};
