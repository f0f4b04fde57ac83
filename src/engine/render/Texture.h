#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// A picture in memory, top row first, which reaches the graphics device when it is first drawn. Texture coordinates
// run from (0, 0) at the top left to (1, 1) at the bottom right.
class Texture {
public:
    enum class Format {
        Rgba,      // four bytes a pixel, not premultiplied
        Distance,  // one byte a pixel: a distance field, drawn as white where it is above the vertices' `edge`
    };

    // The texels over which a distance field rises from 0 to 1.
    static constexpr float kDistanceSpan = 20;

    // Fully transparent to begin with.
    Texture(int width, int height, Format format = Format::Rgba);

    // Puts a picture into a texture, with its top left at a multiple of four each way.
    using Paste = std::function<void(int x, int y, const Texture& picture)>;
    using Source = std::function<void(const Paste&)>;
    // Keeps no pixels: `source` makes them when the device asks, and what it leaves out must never be drawn.
    Texture(int width, int height, Source source) : _width(width), _height(height), _source(std::move(source)) {}

    // A PNG, JPEG or SVG file's content; null when it is none of them or is broken.
    static TexturePtr Decode(std::string_view bytes);
    // An SVG file's content, scaled to that width; null when it is broken.
    static TexturePtr Rasterise(std::string_view svg, int width);

    // For Resources::Load. A missing or broken file is an engine error, and gives null.
    static TexturePtr Load(const std::string& path);

    std::string EncodePng() const;

    int width() const { return _width; }
    int height() const { return _height; }
    Format format() const { return _format; }
    int bytesPerPixel() const { return _format == Format::Rgba ? 4 : 1; }
    const Source& source() const { return _source; }
    std::span<const uint8_t> pixels() const { return _pixels; }
    std::span<const uint8_t> PixelAt(int x, int y) const;

    // Replaces a region by tightly packed rows in the texture's format. Throws when either does not fit.
    void Write(const PixelRect& region, std::span<const uint8_t> pixels);

    // The bounds of all that was written since the last call.
    PixelRect TakeChangedRegion();

private:
    int _width;
    int _height;
    Format _format = Format::Rgba;
    Source _source;
    std::vector<uint8_t> _pixels;
    PixelRect _changed;
};
