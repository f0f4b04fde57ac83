/*
 * Turns the names of notes and chords into semitone numbers. A chord keeps only its root and
 * intervals, and gets actual pitches when it is asked for tones from some lowest pitch.
 */
#include "Notation.h"

#include <cctype>
#include <map>
#include <stdexcept>

namespace {

constexpr int kOctave = 12;

// Takes a letter, with its sharp or flat, off the front of `rest`.
int TakePitchClass(std::string& rest) {
    // The spaces stand for the black keys, so a letter's position is its number of semitones above
    // C: E is 4, F is 5. Cb gives -1 and B# gives 12, which is right for ParsePitch, where Cb4
    // becomes 59.
    constexpr std::string_view kKeyboard = "C D EF G A B";
    const std::size_t natural = kKeyboard.find(rest[0]);
    if (natural == std::string_view::npos) throw std::runtime_error("\"" + rest + "\" does not begin with a note");
    const int accidental = rest[1] == '#' ? 1 : rest[1] == 'b' ? -1 : 0;
    rest.erase(0, accidental ? 2 : 1);
    return static_cast<int>(natural) + accidental;
}

int FirstAtOrAbove(int pitchClass, int lowest) {
    // The second remainder mends a negative first one: for C from 50, -50 % 12 is -2, which
    // becomes 10 and gives 60.
    return lowest + ((pitchClass - lowest) % kOctave + kOctave) % kOctave;
}

}  // namespace

int ParsePitch(const std::string& name) {
    std::string octave = name;
    const int pitchClass = TakePitchClass(octave);
    if (octave.size() != 1 || !std::isdigit(static_cast<unsigned char>(octave[0]))) {
        throw std::runtime_error("\"" + name + "\" is not a note");
    }
    return pitchClass + (octave[0] - '0' + 1) * kOctave;
}

Chord Chord::Parse(const std::string& name) {
    static const std::map<std::string, std::vector<int>> kKinds = {
        {"", {0, 4, 7}},      {"m", {0, 3, 7}},      {"sus", {0, 5, 7}},
        {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}},
    };
    std::string kind = name;
    const int root = TakePitchClass(kind);
    if (!kKinds.contains(kind)) throw std::runtime_error("\"" + name + "\" is not a chord");
    return {root, kKinds.at(kind)};
}

int Chord::Tone(char degree, int lowest) const {
    const std::size_t index = std::string_view("13578").find(degree);
    if (index == std::string_view::npos) throw std::runtime_error(std::string("'") + degree + "' is not a step");
    // A '7' asked of a chord of three tones falls back to the octave, as '8' does.
    return FirstAtOrAbove(root, lowest) + (index < intervals.size() ? intervals[index] : kOctave);
}

std::vector<int> Chord::Voicing(int lowest) const {
    std::vector<int> pitches;
    // Each tone is placed by itself, so the order is not by height: G from 60 gives 67, 71, 62.
    for (const int interval : intervals) pitches.push_back(FirstAtOrAbove(root + interval, lowest));
    return pitches;
}
