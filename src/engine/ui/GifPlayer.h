#pragma once

#include <optional>
#include <string>

#include "engine/platform/GifAnimation.h"
#include "engine/scene/Component.h"

// Plays an animated GIF file round and round, in real time, on the raw image of its node.
class GifPlayer final : public Component {
public:
    bool autoPlay = true;  // otherwise it stays on the frame that it shows

    // Shows the file's first frame. A file that does not decode gives false, and switches the raw image off.
    bool Open(const std::string& path);

private:
    void OnUpdate() override;
    void ShowFrame(std::size_t index);

    std::optional<GifAnimation> _animation;
    std::size_t _frame = 0;
    float _shownFor = 0;
};
