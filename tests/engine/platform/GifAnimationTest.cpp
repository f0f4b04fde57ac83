/*
 * Builds small GIF files byte by byte and checks the pictures that GifAnimation::Decode composes
 * from their one-pixel frames, along with its refusal of broken files.
 */
#include "engine/platform/GifAnimation.h"

#include <gmock/gmock.h>

namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// Two pixels side by side, with a palette of red and blue.
const std::string kHeader = "GIF89a\2\0\1\0\x80\0\0\xFF\0\0\0\0\xFF"s;
constexpr char kKeep = 4, kClearAfter = 8, kUndoAfter = 12, kRedIsTransparent = 1;

// A frame of one pixel.
std::string Patch(char x, bool blue, char flags) {
    // The s suffix keeps the zero bytes, at which a plain C string would end.
    return "\x21\xF9\4"s + flags + "\x0A\0\0\0\x2C"s + x + "\0\0\0\1\0\1\0\0\2\2"s + (blue ? '\x4C' : '\x44') + "\1\0"s;
}

TEST(GifAnimation, EachFrameIsLaidOverWhatTheLastLeftBehind) {
    const auto animation = GifAnimation::Decode(kHeader + Patch(0, false, kKeep) + Patch(1, true, kClearAfter) +
                                                Patch(0, true, kUndoAfter) + Patch(1, false, kRedIsTransparent) +
                                                Patch(9, true, kKeep) + ";");
    ASSERT_TRUE(animation);
    std::vector<std::string> pictures;
    for (const GifAnimation::Frame& frame : animation->frames) {
        const auto letter = [&](int at) { return !frame.rgba[at + 3] ? '.' : frame.rgba[at] ? 'r' : 'b'; };
        pictures.push_back({letter(0), letter(4)});
    }
    // The second frame's blue pixel is cleared afterwards and the third's is undone, which brings
    // red back on the left. The fourth paints in the transparent colour and the fifth lies at x =
    // 9, outside the canvas, so neither changes the picture.
    EXPECT_THAT(pictures, ElementsAre("r.", "rb", "b.", "r.", "r."));
}

TEST(GifAnimation, DamagedAndOversizedFilesDoNotDecode) {
    const std::string good = kHeader + Patch(0, false, kKeep) + Patch(1, true, kKeep) + ";";
    for (std::size_t size = 0; size < good.size(); ++size)
        EXPECT_FALSE(GifAnimation::Decode(good.substr(0, size))) << size;
    // Bytes 6 to 9 hold the width and height, which become 65535 each.
    EXPECT_FALSE(GifAnimation::Decode(std::string(good).replace(6, 4, 4, '\xFF')));
}

}  // namespace
