#include "engine/platform/GifAnimation.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int kBytesPerPixel = 4;
// Many files give no delay at all, and count on the player not to race through them.
constexpr int kShortestDelayMs = 20;

}  // namespace

std::optional<GifAnimation> GifAnimation::Decode(std::string_view bytes) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!source) return std::nullopt;
    const std::unique_ptr<IMG_Animation, decltype(&IMG_FreeAnimation)> decoded(IMG_LoadGIFAnimation_RW(source.get()),
                                                                               IMG_FreeAnimation);
    if (!decoded || decoded->count <= 0) return std::nullopt;

    GifAnimation animation{decoded->w, decoded->h};
    const int rowSize = animation.width * kBytesPerPixel;
    for (int i = 0; i < decoded->count; ++i) {
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
            SDL_ConvertSurfaceFormat(decoded->frames[i], SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
        if (!surface || surface->w != animation.width || surface->h != animation.height) return std::nullopt;

        Frame& frame = animation.frames.emplace_back();
        frame.seconds = std::max(decoded->delays[i], kShortestDelayMs) / 1000.0f;
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
        for (int y = 0; y < surface->h; ++y, row += surface->pitch)
            frame.rgba.insert(frame.rgba.end(), row, row + rowSize);
    }
    return animation;
}
