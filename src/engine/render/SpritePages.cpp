#include "engine/render/SpritePages.h"

namespace {

constexpr int kPageSize = 2048;
constexpr int kLargestShared = 600;
// Sprites lie on a grid, with their edges repeated this far around them, so that the smaller copies of a page that
// are drawn from afar do not mix neighbours.
constexpr int kMargin = 4;

int WithMargins(int side) {
    return (side + kMargin - 1) / kMargin * kMargin + 2 * kMargin;
}

}  // namespace

SpritePages& SpritePages::Shared() {
    static SpritePages pages;
    return pages;
}

Sprite::Region SpritePages::Place(const TexturePtr& picture) {
    if (std::max(picture->width(), picture->height()) > kLargestShared) return {picture};
    const int width = WithMargins(picture->width()), height = WithMargins(picture->height());
    std::vector<uint8_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto pixel = picture->PixelAt(std::clamp(x - kMargin, 0, picture->width() - 1),
                                                std::clamp(y - kMargin, 0, picture->height() - 1));
            pixels.insert(pixels.end(), pixel.begin(), pixel.end());
        }
    }

    Shelf& shelf = ShelfFor(width, height);
    shelf.page->Write({shelf.free.x, shelf.free.y, width, height}, pixels);
    const Vec2 corner(shelf.free.x + kMargin, shelf.free.y + kMargin);
    shelf.free.x += width;
    shelf.free.width -= width;
    return {shelf.page, corner / Vec2(kPageSize),
            (corner + Vec2(picture->width(), picture->height())) / Vec2(kPageSize)};
}

SpritePages::Shelf& SpritePages::ShelfFor(int width, int height) {
    for (Shelf& shelf : _shelves) {
        if (shelf.free.width >= width && shelf.free.height >= height && shelf.free.height <= 2 * height) return shelf;
    }
    const int top = _shelves.empty() ? kPageSize : _shelves.back().free.y + _shelves.back().free.height;
    if (top + height <= kPageSize)
        return _shelves.emplace_back(Shelf{_shelves.back().page, {0, top, kPageSize, height}});
    return _shelves.emplace_back(Shelf{std::make_shared<Texture>(kPageSize, kPageSize), {0, 0, kPageSize, height}});
}
