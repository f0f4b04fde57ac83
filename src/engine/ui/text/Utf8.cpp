/*
 * Walks UTF-8 text one character at a time. Counting and cutting both repeat TakeCharacter, which
 * shortens the view it is given, so they agree on where each character ends, broken bytes
 * included.
 */
#include "engine/ui/text/Utf8.h"

#include <bit>

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr int kLongestSequence = 4;
constexpr int kBitsPerTrailByte = 6;
constexpr unsigned kTrailBits = 0x3F;

int LeadingOnes(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte));
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const char lead = text.front();
    text.remove_prefix(1);
    // No leading ones is ASCII, one is a stray trail byte, and two to four give the sequence's
    // length in bytes.
    const int length = LeadingOnes(lead);
    if (length == 0) return static_cast<char32_t>(lead);
    const auto trailCount = static_cast<std::size_t>(length - 1);
    if (length == 1 || length > kLongestSequence || text.size() < trailCount) return kReplacement;

    // The lead keeps the bits below its length marker: 0xE2 has two trail bytes, so the mask is
    // 0x3F >> 2 = 0x0F and 2 remains.
    char32_t character = static_cast<unsigned char>(lead) & (kTrailBits >> trailCount);
    for (const char trail : text.substr(0, trailCount)) {
        if (LeadingOnes(trail) != 1) return kReplacement;
        character = character << kBitsPerTrailByte | (static_cast<unsigned char>(trail) & kTrailBits);
    }
    // Trail bytes go only once all have passed; after a failure above, they are read again as
    // leads.
    text.remove_prefix(trailCount);
    return character <= kLastCharacter ? character : kReplacement;
}

int CharacterCount(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) TakeCharacter(text);
    return count;
}

std::string FirstCharacters(std::string_view text, int count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
    return std::string(text.substr(0, text.size() - rest.size()));
}
