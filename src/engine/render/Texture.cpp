/*
 * Turns image files into textures and back, and keeps track of which pixels have changed. Decoding
 * and rasterising both go through FromSurface, which brings SDL's picture to RGBA and hands it
 * over row by row through Write. Write also widens the changed region, so a decoded texture starts
 * with its whole area marked. Taking that region empties it until the next write.
 */
#include "engine/render/Texture.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kLargestSide = 16384;

// A stream that appends all that is written to it to `target`.
SDL_RWops StreamInto(std::string& target) {
    // Only writing is set. The other callbacks stay null, so nothing may seek in this stream or
    // close it.
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &target;
    stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    return stream;
}

// The stream reads the bytes in place, so they must outlive it.
std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> StreamOf(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

TexturePtr FromSurface(SurfacePtr surface) {
    // A failed load arrives here as a null surface. The limits are those of the constructor, which
    // therefore does not throw below.
    if (!surface || std::min(surface->w, surface->h) < 1 || std::max(surface->w, surface->h) > kLargestSide) {
        return nullptr;
    }
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The converted copy is made before `reset` frees the old surface.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!surface) return nullptr;
    }
    auto texture = std::make_shared<Texture>(surface->w, surface->h);
    const auto rowBytes = static_cast<size_t>(surface->w * texture->bytesPerPixel());
    // SDL may pad its rows to `pitch` bytes, whereas Write takes them packed, so each row is
    // copied by itself.
    for (int y = 0; y < surface->h; ++y) {
        texture->Write({0, y, surface->w, 1},
                       {static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch, rowBytes});
    }
    return texture;
}

}  // namespace

Texture::Texture(int width, int height, Format format) : _width(width), _height(height), _format(format) {
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
        throw std::invalid_argument(fmt::format("a texture cannot be {} by {} pixels", width, height));
    }
    _pixels.resize(static_cast<size_t>(width) * height * bytesPerPixel());
}

TexturePtr Texture::Decode(std::string_view bytes) {
    // The 0 leaves closing to the pointer from StreamOf, a temporary that lives until the picture
    // is loaded.
    return bytes.empty() ? nullptr : FromSurface({IMG_Load_RW(StreamOf(bytes).get(), 0), SDL_FreeSurface});
}

TexturePtr Texture::Rasterise(std::string_view svg, int width) {
    return svg.empty() ? nullptr : FromSurface({IMG_LoadSizedSVG_RW(StreamOf(svg).get(), width, 0), SDL_FreeSurface});
}

TexturePtr Texture::Load(const std::string& path) {
    for (const char* extension : {".svg", ".png", ".jpg"}) {
        const std::string file = path + extension;
        // The first file found decides: a broken .svg gives null even when a .png lies beside it.
        if (!Resources::Exists(file)) continue;
        TexturePtr texture = Decode(Resources::ReadFile(file));
        if (!texture) ReportError(file + ": the image is broken");
        return texture;
    }
    ReportError(path + ": there is no such image");
    return nullptr;
}

std::string Texture::EncodePng() const {
    std::vector<uint8_t> rgba;
    if (_format == Format::Rgba) {
        rgba = _pixels;
    } else {
        // A distance of 128 becomes the opaque grey 128, 128, 128, 255.
        for (const uint8_t value : _pixels) rgba.insert(rgba.end(), {value, value, value, 255});
    }
    // The surface borrows the bytes of `rgba`, which therefore has to outlive it.
    const SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), _width, _height, 32, _width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    std::string png;
    SDL_RWops stream = StreamInto(png);
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) {
        throw std::runtime_error(fmt::format("cannot encode a PNG: {}", SDL_GetError()));
    }
    return png;
}

std::span<const uint8_t> Texture::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height || _source)
        throw std::out_of_range("the pixel is outside the texture");
    // Pixel (3, 2) of an RGBA texture 10 wide starts at byte (2 * 10 + 3) * 4 = 92.
    return pixels().subspan((static_cast<size_t>(y) * _width + x) * bytesPerPixel(), bytesPerPixel());
}

void Texture::Write(const PixelRect& region, std::span<const uint8_t> pixels) {
    // An empty region is no error wherever it lies, and leaves the changed region alone.
    if (region.width <= 0 || region.height <= 0) return;
    const size_t rowBytes = static_cast<size_t>(region.width) * bytesPerPixel();
    // With x known not to be negative, subtracting it from the size cannot overflow, as adding it
    // to a huge width could. A texture with a source has no pixels to write to.
    if (region.x < 0 || region.y < 0 || region.width > _width - region.x || region.height > _height - region.y ||
        pixels.size() < rowBytes * region.height || _source) {
        throw std::out_of_range("the pixels do not fit the texture");
    }
    for (int row = 0; row < region.height; ++row) {
        const size_t start = (static_cast<size_t>(region.y + row) * _width + region.x) * bytesPerPixel();
        std::copy_n(pixels.data() + row * rowBytes, rowBytes, _pixels.data() + start);
    }

    // A width of 0 means that nothing is pending; joining with that empty rectangle would stretch
    // the region to the corner (0, 0). Columns 2 to 4 joined with column 8 give x = 2 and a width
    // of 9 - 2 = 7.
    const PixelRect old = _changed.width > 0 ? _changed : region;
    _changed.x = std::min(old.x, region.x);
    _changed.y = std::min(old.y, region.y);
    _changed.width = std::max(old.x + old.width, region.x + region.width) - _changed.x;
    _changed.height = std::max(old.y + old.height, region.y + region.height) - _changed.y;
}

PixelRect Texture::TakeChangedRegion() {
    return std::exchange(_changed, {});
}
