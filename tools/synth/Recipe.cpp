/*
 * Reads text files into one recipe: its timing, and its parts with every note worked out in
 * seconds. Lines are first grouped into blocks, and a reader then takes the blocks in order, the
 * files following one another as if they were one. Timing, instruments, chords and the last bars
 * are kept as they are read, so each must stand above the parts that use it. The reader also
 * tracks the current line, which is put before the message of an error.
 */
#include "Recipe.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "Notation.h"
#include "Settings.h"

namespace {

constexpr int kBeatsPerBar = 4;
constexpr float kSoftStroke = 0.45f;

using Bar = WordList;  // steps of equal length

const std::map<std::string, Shape> kShapes = {
    {"sine", Shape::Sine},     {"triangle", Shape::Triangle}, {"saw", Shape::Saw},
    {"square", Shape::Square}, {"noise", Shape::Noise},
};

// A line that begins at the margin, with the indented lines below it.
struct Block {
    struct Line {
        std::string place;
        WordList words;
    };

    Line head;
    std::vector<Line> body;
};

std::vector<Block> ReadBlocks(const std::string& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error(file + ": cannot be read");
    std::vector<Block> blocks;
    int number = 0;
    for (std::string text; std::getline(stream, text);) {
        // Blank lines and comments are counted too, so the place matches the line in the file.
        // Without a comment, `find` gives npos and the whole line is kept.
        Block::Line line{file + ":" + std::to_string(++number), SplitAt(text.substr(0, text.find("//")), ' ')};
        if (line.words.empty()) continue;
        // Only a space counts as an indent. An indented line before any block begins one itself.
        if (text[0] == ' ' && !blocks.empty()) {
            blocks.back().body.push_back(std::move(line));
        } else {
            blocks.push_back({std::move(line)});
        }
    }
    return blocks;
}

// The tables tie each setting's name to a field, so a new number or curve needs just an entry
// here. Numbers are checked as they are read; curves are not.
Layer ParseLayer(const WordList& words) {
    static const std::map<std::string, Curve Layer::*> kCurves = {
        {"hz", &Layer::hz},           {"ratio", &Layer::ratio},       {"depth", &Layer::depth},
        {"lowpass", &Layer::lowpass}, {"highpass", &Layer::highpass}, {"bandpass", &Layer::bandpass},
    };
    static const std::map<std::string, float Layer::*> kNumbers = {
        {"fm", &Layer::fm},           {"detune", &Layer::detune}, {"vibrato", &Layer::vibrato},
        {"tremolo", &Layer::tremolo}, {"rate", &Layer::rate},     {"q", &Layer::q},
        {"at", &Layer::at},           {"gain", &Layer::gain},     {"attack", &Layer::attack},
        {"decay", &Layer::decay},     {"hold", &Layer::hold},     {"sustain", &Layer::sustain},
        {"release", &Layer::release}, {"repeat", &Layer::repeat}, {"over", &Layer::over},
        {"scatter", &Layer::scatter}, {"fade", &Layer::fade},
    };
    if (!kShapes.contains(words[0])) throw std::runtime_error("\"" + words[0] + "\" is not a shape");
    Layer layer{.shape = kShapes.at(words[0])};
    Settings settings(words, 1);
    for (const auto& [name, field] : kCurves) settings.Read(name, layer.*field);
    for (const auto& [name, field] : kNumbers) {
        settings.Read(name, layer.*field);
        // Written this way round so that NaN is refused as well.
        if (!(layer.*field >= 0)) throw std::runtime_error(name + " must not be negative");
    }
    settings.RefuseOthers();
    if (std::min({layer.attack, layer.decay, layer.release, layer.q}) == 0) {
        throw std::runtime_error("attack, decay, release and q must be above 0");
    }
    return layer;
}

// A word that begins with A to G is one step; any other word is split into a step for each
// character. "C4+E4 -- | x.o." gives a bar of three steps and a bar of four.
std::vector<Bar> ParseBars(const WordList& words) {
    std::vector<Bar> bars(1);
    for (const std::string& word : words) {
        if (word == "|") {
            bars.emplace_back();
        } else if (word[0] >= 'A' && word[0] <= 'G') {
            bars.back().push_back(word);
        } else {
            for (const char step : word) bars.back().emplace_back(1, step);
        }
    }
    // Also catches a "|" at either end of a line. Later code relies on it: looking up a chord in a
    // bar without any would read past the end.
    if (std::ranges::any_of(bars, &Bar::empty)) throw std::runtime_error("a bar is empty");
    return bars;
}

class RecipeReader {
public:
    Recipe Read(const std::vector<std::string>& files) {
        for (const std::string& file : files) {
            for (const Block& block : ReadBlocks(file)) {
                try {
                    ReadBlock(block);
                } catch (const std::runtime_error& error) {
                    // `_place` is by now the line that was being read, which may lie deep in the
                    // block.
                    throw std::runtime_error(_place + ": " + error.what());
                }
            }
        }
        return _recipe;
    }

private:
    // Where and how a part plays its bars.
    struct Placing {
        // `from` and `to` count bars from 1, and both are played. A `to` of 0 means as many bars
        // as are written.
        int from = 1, to = 0, shift = 0;
        float at = 0;
        std::string low = "C3";
    };

    void ReadBlock(const Block& block) {
        _place = block.head.place;
        const WordList& words = block.head.words;
        const std::string& kind = words[0];
        const bool isNamed = kind == "instrument" || kind == "part";
        if (isNamed && words.size() < 2) throw std::runtime_error("the instrument's name is missing");
        // The settings begin after the kind and, where there is one, the name.
        Settings settings(words, isNamed ? 2 : 1);

        if (kind == "instrument") {
            _instruments[words[1]] = ReadLayers(block);
        } else if (kind == "track" || kind == "effect") {
            ReadTiming(kind == "track", settings);
        } else if (kind == "chords") {
            ReadChords(block);
        } else if (kind == "strike") {
            // A strike brings its own layers and sounds once, as a note with the default values.
            AddPart(ReadLayers(block), settings).notes = {Note{}};
        } else if (kind == "part") {
            ReadPart(block, settings);
        } else {
            throw std::runtime_error("\"" + kind + "\" begins nothing");
        }
        // Reading the body has moved the place on, but an unknown setting belongs to the head
        // line.
        _place = block.head.place;
        settings.RefuseOthers();
    }

    void ReadTiming(bool isTrack, Settings& settings) {
        float tempo = 240;
        settings.Read("tempo", tempo);
        settings.Read("bars", _recipe.loopBars);
        settings.Read("swing", _swing);
        // No bars at all passes here, as an effect need not loop; for a track, Mix throws.
        if (!(tempo > 0) || _recipe.loopBars < 0) throw std::runtime_error("tempo and bars must be above 0");
        _recipe.isTrack = isTrack;
        // The default tempo of 240 makes a bar last one second, and 120 makes it two.
        _recipe.barSeconds = kBeatsPerBar * 60.0 / tempo;
    }

    Instrument ReadLayers(const Block& block) {
        Instrument layers;
        for (const Block::Line& line : block.body) {
            _place = line.place;
            layers.push_back(ParseLayer(line.words));
        }
        return layers;
    }

    std::vector<Bar> ReadBars(const Block& block) {
        std::vector<Bar> bars;
        for (const Block::Line& line : block.body) {
            _place = line.place;
            for (Bar& bar : ParseBars(line.words)) bars.push_back(std::move(bar));
        }
        // What fails from here on, such as a wrong note name found in Perform, is reported at the
        // head line.
        _place = block.head.place;
        return bars;
    }

    void ReadChords(const Block& block) {
        for (const Bar& bar : ReadBars(block)) {
            // Adds to the bars of earlier chord blocks and does not replace them. Chords in the
            // same bar share it equally.
            _chords.emplace_back();
            for (const std::string& name : bar) _chords.back().push_back(Chord::Parse(name));
        }
    }

    // The reference is meant for use at once, before another part is added.
    Part& AddPart(const Instrument& instrument, Settings& settings) {
        Part& part = _recipe.parts.emplace_back(Part{instrument});
        settings.Read("level", part.level);
        settings.Read("pan", part.pan);
        settings.Read("room", part.room);
        settings.Read("echo", part.echo);
        return part;
    }

    void ReadPart(const Block& block, Settings& settings) {
        const std::string& name = block.head.words[1];
        if (!_instruments.contains(name)) throw std::runtime_error("there is no instrument \"" + name + "\"");
        // A part without lines of its own plays the bars of the part before it, perhaps on another
        // instrument.
        if (!block.body.empty()) _bars = ReadBars(block);
        if (_bars.empty()) throw std::runtime_error("the part has no notes");

        Placing placing{.to = _recipe.loopBars};
        settings.Read("from", placing.from);
        settings.Read("to", placing.to);
        settings.Read("shift", placing.shift);
        settings.Read("at", placing.at);
        settings.Read("low", placing.low);
        // Only when there is no loop length to fill: from bar 3 with four bars written, it plays
        // to bar 6.
        if (placing.to == 0) placing.to = placing.from + static_cast<int>(_bars.size()) - 1;
        if (placing.from < 1 || placing.at < 0) throw std::runtime_error("the part begins before the sound does");
        AddPart(_instruments.at(name), settings).notes = Perform(placing);
    }

    std::vector<Note> Perform(const Placing& placing) const {
        std::vector<Note> notes;
        std::size_t firstHeld = 0;
        for (int bar = placing.from - 1; bar < placing.to; ++bar) {
            // The written bars repeat from where the part begins: two of them from bar 3 play as
            // first, second, first and so on.
            const Bar& steps = _bars[(bar - placing.from + 1) % _bars.size()];
            for (std::size_t i = 0; i < steps.size(); ++i) {
                const double share = static_cast<double>(i) / steps.size();
                const double start = TimeOf(bar + share);
                const double end = TimeOf(bar + (i + 1.0) / steps.size());
                // Marks the notes that a "-" will lengthen. A new step starts the group afresh,
                // and a "." leaves it empty, so a "-" after a rest holds nothing. As the mark
                // outlives the bar, a note can be held over into the next one.
                if (steps[i] != "-") firstHeld = notes.size();
                for (const int pitch : PitchesOf(steps[i], bar, share, ParsePitch(placing.low))) {
                    // `at` moves the start by seconds and leaves the length alone.
                    notes.push_back({.start = start + placing.at,
                                     .pitch = static_cast<float>(pitch + placing.shift),
                                     .strength = steps[i] == "o" ? kSoftStroke : 1});
                }
                // Adds this step's length to each held note, so "x--" lengthens its note by three
                // steps. Swing is already in it, as both ends come from TimeOf.
                for (std::size_t held = firstHeld; held < notes.size(); ++held) notes[held].seconds += end - start;
            }
        }
        return notes;
    }

    // Gives the pitches that a step starts: none for a rest or a hold, `lowest` for a stroke, the
    // named notes for a longer step, and otherwise tones of the chord that sounds at that moment.
    std::vector<int> PitchesOf(const std::string& step, int bar, double share, int lowest) const {
        if (step == "." || step == "-") return {};
        if (step == "x" || step == "o") return {lowest};
        if (step.size() > 1) {
            std::vector<int> pitches;
            for (const std::string& name : SplitAt(step, '+')) pitches.push_back(ParsePitch(name));
            return pitches;
        }
        if (_chords.empty()) throw std::runtime_error("\"" + step + "\" needs chords above it");
        // Chords go by the bar of the whole piece, not of the part, and come round again when they
        // run out.
        const std::vector<Chord>& chords = _chords[bar % _chords.size()];
        // `share` stays below 1, so the index stays in range. With two chords in a bar, steps from
        // the middle on take the second.
        const Chord& chord = chords[static_cast<std::size_t>(share * chords.size())];
        return step == "*" ? chord.Voicing(lowest) : std::vector{chord.Tone(step[0], lowest)};
    }

    // Swing stretches the first half of each beat and squeezes the second.
    double TimeOf(double bars) const {
        double beat = 0;
        const double within = std::modf(bars * kBeatsPerBar, &beat);
        // With a swing of 0.5 nothing moves. With 2/3, the middle of a beat goes from 0.5 to 0.667
        // and a quarter from 0.25 to 0.333, while the beats themselves stay where they are.
        const double swung = within + (2 * _swing - 1) * std::min(within, 1 - within);
        return (beat + swung) * _recipe.barSeconds / kBeatsPerBar;
    }

    Recipe _recipe;
    std::map<std::string, Instrument> _instruments;
    std::vector<std::vector<Chord>> _chords;  // by bar
    std::vector<Bar> _bars;                   // of the last part, which the next may double
    float _swing = 0.5f;
    std::string _place;  // the line being read
};

}  // namespace

// The points are spread evenly over the curve's own seconds or, if it has none, the layer's.
// Between two of them it moves by equal ratios, as pitch is heard: halfway from 100 to 400 is 200.
// After the last point, or with just one, the value holds.
float Curve::At(float time, float layerSeconds) const {
    const float place = time / (seconds > 0 ? seconds : layerSeconds) * (points.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    if (index + 1 >= points.size()) return points.back();
    return points[index] * std::pow(points[index + 1] / points[index], place - index);
}

Recipe Recipe::Read(const std::vector<std::string>& files) {
    // A fresh reader for each call, so no instruments or chords carry over from one recipe to
    // another.
    return RecipeReader().Read(files);
}
