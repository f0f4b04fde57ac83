#pragma once

#include <string>
#include <vector>

// "C4" is 60; "F#3", "Bb5".
int ParsePitch(const std::string& name);

struct Chord {
    int root = 0;                // 0 for C, up to 11
    std::vector<int> intervals;  // of the root, third, fifth and perhaps seventh

    // "C", "F#m", "Bb7".
    static Chord Parse(const std::string& name);

    // Its tone '1', '3', '5', '7' or '8', counted from the first root at or above `lowest`.
    int Tone(char degree, int lowest) const;
    // All of its tones within the octave from `lowest`, so that one chord lies close to the next.
    std::vector<int> Voicing(int lowest) const;
};
