/*
 * Decodes a file into frames and writes them one at a time into a single texture, made to the
 * animation's size when it is opened. Updates count real time against each frame's own duration.
 */
#include "engine/ui/GifPlayer.h"

#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/ui/RawImage.h"

bool GifPlayer::Open(const std::string& path) {
    _animation = GifAnimation::Decode(ReadFile(path).value_or(""));
    _shownFor = 0;

    auto& image = node().GetOrAdd<RawImage>();
    image.SetEnabled(_animation.has_value());
    image.SetTexture(_animation ? std::make_shared<Texture>(_animation->width, _animation->height) : nullptr);
    if (_animation) ShowFrame(0);
    return _animation.has_value();
}

void GifPlayer::OnUpdate() {
    if (!_animation || !autoPlay) return;
    const auto& frames = _animation->frames;
    std::size_t due = _frame;
    // Time left over carries on to the next frame: with frames of 0.1 s, 0.25 s passes two and
    // keeps 0.05. Only the last one due is written.
    for (_shownFor += Time::realDelta(); _shownFor >= frames[due].seconds; due = (due + 1) % frames.size()) {
        _shownFor -= frames[due].seconds;
    }
    if (due != _frame) ShowFrame(due);
}

void GifPlayer::ShowFrame(std::size_t index) {
    _frame = index;
    node().Get<RawImage>()->texture()->Write({0, 0, _animation->width, _animation->height},
                                             _animation->frames[index].rgba);
}
