/*
 * Turns the text of an attribute into a value, and reports unfit text through Refuse, which
 * throws. The vector types share ParseNumbers, which rests on the float parser, and the bool
 * parser rests on ParseChoice.
 */
#include "engine/scene/ValueFormat.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace {

[[noreturn]] void Refuse(std::string_view text, std::string_view expected) {
    throw std::runtime_error(fmt::format("\"{}\" is not {}", text, expected));
}

// As a Vec3, "5" gives 5, 5, 5 and "1 2" gives 1, 2, 0. The callers for Vec2 and Vec3 keep only
// the leading components of the result.
Vec4 ParseNumbers(std::string_view text, std::size_t fewest, std::size_t most) {
    const auto words = Words(text);
    if (words.size() == 1) return Vec4(ValueFormat<float>::Parse(words[0]));
    if (words.size() < fewest || words.size() > most) Refuse(text, fmt::format("{} numbers", most));
    Vec4 numbers(0);
    for (std::size_t i = 0; i < words.size(); ++i) numbers[static_cast<int>(i)] = ValueFormat<float>::Parse(words[i]);
    return numbers;
}

}  // namespace

bool ValueFormat<bool>::Parse(std::string_view text) {
    // The index in the list is the value, so "false" must come first.
    return ParseChoice(text, {"false", "true"}) == 1;
}

int ValueFormat<int>::Parse(std::string_view text) {
    if (const auto value = ParseInt(text)) return *value;
    Refuse(text, "an integer");
}

float ValueFormat<float>::Parse(std::string_view text) {
    if (const auto value = ParseFloat(text)) return *value;
    Refuse(text, "a number");
}

std::string ValueFormat<std::string>::Parse(std::string_view text) {
    return std::string(text);
}

Vec2 ValueFormat<Vec2>::Parse(std::string_view text) {
    return ParseNumbers(text, 2, 2);
}

Vec3 ValueFormat<Vec3>::Parse(std::string_view text) {
    return ParseNumbers(text, 2, 3);
}

Vec4 ValueFormat<Vec4>::Parse(std::string_view text) {
    return ParseNumbers(text, 4, 4);
}

Color ValueFormat<Color>::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) Refuse(text, "a colour");
    // Alpha starts at 1 and stays there in the six-digit form, whose loop ends after three pairs:
    // "#FF8000" gives 1, about 0.502, 0 and 1.
    Vec4 channels(1);
    for (std::size_t i = 0; 1 + 2 * i < text.size(); ++i) {
        const char* pair = text.data() + 1 + 2 * i;
        unsigned byte = 0;
        // from_chars stops at the first character that is no hex digit, so "1G" ends one short and
        // is refused.
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) Refuse(text, "a colour");
        channels[static_cast<int>(i)] = static_cast<float>(byte) / 255;
    }
    return Color::From(channels);
}

int ParseChoice(std::string_view text, const std::vector<std::string_view>& names) {
    const auto found = std::ranges::find(names, text);
    if (found == names.end()) Refuse(text, fmt::format("one of {}", fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}
