/*
 * Turns the name=value words of a line into typed values. The constructor files the words in a
 * map, and a Read takes its entry out of that map while converting it, so what is left over is
 * what nobody asked for. RefuseOthers therefore belongs after the last Read.
 */
#include "Settings.h"

#include <charconv>
#include <sstream>
#include <stdexcept>

namespace {

template <class T>
T Number(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Parsing stops at the first character that does not fit, so the end is checked too: "3x"
    // would otherwise pass as 3.
    if (result.ec != std::errc() || result.ptr != end) throw std::runtime_error("\"" + text + "\" is not a number");
    return value;
}

}  // namespace

WordList SplitAt(const std::string& text, char separator) {
    WordList pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        // Empty pieces are dropped, so "a=" has one side and "a=b=c" has three; the constructor
        // refuses both.
        if (!piece.empty()) pieces.push_back(piece);
    }
    return pieces;
}

Settings::Settings(const WordList& words, std::size_t skipped) {
    for (std::size_t i = skipped; i < words.size(); ++i) {
        const WordList sides = SplitAt(words[i], '=');
        if (sides.size() != 2) throw std::runtime_error("\"" + words[i] + "\" is not name=value");
        // A name given twice keeps its last value.
        _unread[sides[0]] = sides[1];
    }
}

void Settings::Read(const std::string& name, float& value) {
    if (const auto entry = _unread.extract(name)) value = Number<float>(entry.mapped());
}

void Settings::Read(const std::string& name, int& value) {
    if (const auto entry = _unread.extract(name)) value = Number<int>(entry.mapped());
}

void Settings::Read(const std::string& name, std::string& value) {
    if (const auto entry = _unread.extract(name)) value = entry.mapped();
}

void Settings::Read(const std::string& name, Curve& value) {
    const auto entry = _unread.extract(name);
    if (!entry) return;
    const std::string& text = entry.mapped();
    const std::size_t slash = text.find('/');
    // "800>200/0.5" becomes the points 800 and 200 over 0.5 seconds. Without a slash the seconds
    // stay 0, and the substr below takes the whole text.
    value = {.seconds = slash == std::string::npos ? 0 : Number<float>(text.substr(slash + 1))};
    for (const std::string& point : SplitAt(text.substr(0, slash), '>')) {
        value.points.push_back(Number<float>(point));
        if (value.points.back() <= 0) throw std::runtime_error(name + " must stay above 0");
    }
    if (!value) throw std::runtime_error(name + " has no value");
}

void Settings::RefuseOthers() const {
    if (!_unread.empty()) throw std::runtime_error("there is no setting \"" + _unread.begin()->first + "\" here");
}
