#include "engine/platform/GifAnimation.h"

// Not SDL's image library: its animation reader corrupts memory on some damaged files, and these come from the network.
#include <gif_lib.h>

#include <algorithm>
#include <memory>

namespace {

using Pixels = std::vector<std::uint8_t>;

constexpr std::size_t kBytesPerPixel = 4;
// A file of a few bytes can claim gigabytes.
constexpr std::size_t kMostBytes = 256 << 20;
constexpr float kSecondsPerDelayUnit = 0.01f;
// Many files give no delay at all, and count on the player not to race through them.
constexpr int kShortestDelay = 2;

int ReadFromMemory(GifFileType* file, GifByteType* buffer, int size) {
    auto& unread = *static_cast<std::string_view*>(file->UserData);
    const std::size_t count = unread.copy(reinterpret_cast<char*>(buffer), size);
    unread.remove_prefix(count);
    return static_cast<int>(count);
}

void Close(GifFileType* file) {
    DGifCloseFile(file, nullptr);
}

// Calls visit(pixel, colourIndex) for each pixel of the picture that the patch lies on.
template <class F>
void ForEachCovered(Pixels& picture, const GifFileType& file, const SavedImage& patch, F visit) {
    const GifImageDesc& place = patch.ImageDesc;
    for (int y = 0; y < std::min(place.Height, file.SHeight - place.Top); ++y) {
        for (int x = 0; x < std::min(place.Width, file.SWidth - place.Left); ++x) {
            const std::size_t pixel = (place.Top + y) * file.SWidth + place.Left + x;
            visit(&picture[pixel * kBytesPerPixel], patch.RasterBits[y * place.Width + x]);
        }
    }
}

}  // namespace

std::optional<GifAnimation> GifAnimation::Decode(std::string_view bytes) {
    int error = 0;
    const std::unique_ptr<GifFileType, decltype(&Close)> file(DGifOpen(&bytes, ReadFromMemory, &error), Close);
    if (!file || DGifSlurp(file.get()) != GIF_OK || file->ImageCount <= 0) return std::nullopt;
    const std::size_t frameSize = kBytesPerPixel * file->SWidth * file->SHeight;
    if (frameSize == 0 || frameSize > kMostBytes / file->ImageCount) return std::nullopt;

    // Each frame of the file is a patch on what the frames before it left behind.
    GifAnimation animation{file->SWidth, file->SHeight};
    Pixels leftBehind(frameSize);
    for (int i = 0; i < file->ImageCount; ++i) {
        const SavedImage& patch = file->SavedImages[i];
        const ColorMapObject* palette = patch.ImageDesc.ColorMap ? patch.ImageDesc.ColorMap : file->SColorMap;
        if (!palette) return std::nullopt;
        GraphicsControlBlock control{};
        DGifSavedExtensionToGCB(file.get(), i, &control);

        Frame frame{leftBehind, static_cast<float>(std::max(control.DelayTime, kShortestDelay)) * kSecondsPerDelayUnit};
        ForEachCovered(frame.rgba, *file, patch, [&](std::uint8_t* pixel, int index) {
            if (index == control.TransparentColor || index >= palette->ColorCount) return;
            const GifColorType& color = palette->Colors[index];
            const std::uint8_t opaque[] = {color.Red, color.Green, color.Blue, UINT8_MAX};
            std::ranges::copy(opaque, pixel);
        });

        if (control.DisposalMode == DISPOSE_BACKGROUND) {
            ForEachCovered(leftBehind, *file, patch,
                           [](std::uint8_t* pixel, int) { std::fill_n(pixel, kBytesPerPixel, 0); });
        } else if (control.DisposalMode != DISPOSE_PREVIOUS) {
            leftBehind = frame.rgba;
        }
        animation.frames.push_back(std::move(frame));
    }
    return animation;
}
