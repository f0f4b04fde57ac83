#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The frames of an animated GIF picture, each whole and of one size.
struct GifAnimation {
    struct Frame {
        std::vector<std::uint8_t> rgba;  // rows from the top, alpha not premultiplied
        float seconds = 0;
    };

    // Nothing when the bytes are not a GIF with at least one frame.
    static std::optional<GifAnimation> Decode(std::string_view bytes);

    int width = 0;
    int height = 0;
    std::vector<Frame> frames;
};
