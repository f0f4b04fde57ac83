/*
 * Packs the SVG files of a folder into pages and paints each page when its texture asks for it.
 * Load reads the sizes, lays the entries out and gives out regions with final coordinates, all
 * before anything is rasterised. PaintPage later fills the texture and adds each region's opaque
 * part. The entries live on in the texture's paint function, with the SVG text they need.
 */
#include "engine/render/SpritePages.h"

#include <deque>
#include <future>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/Resources.h"

namespace {

constexpr int kPageSize = 2048;
// Measured in the SVG's own units, before the density is applied.
constexpr float kLargestShared = 1200;
// Sprites lie on a grid, with their edges repeated this far around them, so that the smaller copies of a page that
// are drawn from afar do not mix neighbours.
constexpr int kMargin = 4;
// Texels to a sprite's unit. The usual window has half a pixel to it, and would gain nothing from more.
constexpr float kUsualDensity = 0.625f;
// Each holds its picture twice until it is pasted, so more at once would cost more memory than they save time.
constexpr size_t kRasterisedAtOnce = 4;

struct Entry {
    std::string path, svg;
    Vec2 extent;  // in texels, without the margins
    // With the margins. Its x and y stay 0 until TakePage finds a spot.
    PixelRect place;
    // Weak, because the region holds the texture, whose paint function holds this entry; a strong
    // pointer would close the circle and none would be freed.
    std::weak_ptr<Sprite::Region> region;
};

struct Raster {
    TexturePtr picture;
    Rect opaque;
};

// Rounds up to whole steps of the grid and adds a margin at both ends: 63 becomes 64 + 8 = 72.
int WithMargins(float side) {
    return static_cast<int>(std::ceil(side / kMargin)) * kMargin + 2 * kMargin;
}

// The tallest first. What cannot be read is left to whoever asks for it, to report.
std::vector<Entry> ReadEntries(const std::string& folder) {
    // Read once at loading, so a later change of the screen's size does not alter the pages.
    const float density = Screen::height() > Screen::kDefaultHeight ? 1 : kUsualDensity;
    std::vector<Entry> entries;
    for (const std::string& path : Resources::List(folder, ".svg")) {
        try {
            std::string svg = Resources::ReadFile(path + ".svg");
            const Element root = Element::Parse(svg, path);
            const Vec2 size(root.Get<float>("width"), root.Get<float>("height"));
            // A sprite left out here is not lost: Sprite::region() loads it as a texture of its
            // own.
            if (!(std::min(size.x, size.y) >= 1 && std::max(size.x, size.y) <= kLargestShared)) continue;
            // The width is made whole and the height follows in proportion: 100 by 50 at 0.625
            // gives 63 by 31.5, and a place of 72 by 40.
            const float width = std::ceil(size.x * density);
            const Vec2 extent(width, size.y * width / size.x);
            entries.push_back({path, std::move(svg), extent, {0, 0, WithMargins(extent.x), WithMargins(extent.y)}});
        } catch (const AssetError&) {
            continue;
        }
    }
    // TakePage relies on this order: it checks a shelf's width alone, as no later entry is taller
    // than the one that opened the shelf.
    std::ranges::stable_sort(entries, std::greater(), [](const Entry& entry) { return entry.place.height; });
    return entries;
}

// Moves as many entries as fit onto shelves of one page.
std::vector<Entry> TakePage(std::vector<Entry>& entries, int& height) {
    std::vector<Entry> page, rest;
    // Each rectangle is the part of a shelf that is still free, and shrinks from the left as
    // entries are placed.
    std::vector<PixelRect> shelves;
    for (Entry& entry : entries) {
        PixelRect& place = entry.place;
        auto shelf = std::ranges::find_if(shelves, [&](const PixelRect& free) { return free.width >= place.width; });
        if (shelf == shelves.end() && height + place.height <= kPageSize) {
            shelf = shelves.insert(shelf, {0, height, kPageSize, place.height});
            height += place.height;
        }
        if (shelf == shelves.end()) {
            rest.push_back(std::move(entry));
            continue;
        }
        place.x = shelf->x;
        place.y = shelf->y;
        shelf->x += place.width;
        shelf->width -= place.width;
        page.push_back(std::move(entry));
    }
    entries = std::move(rest);
    return page;
}

TexturePtr Framed(const Texture& picture, int width, int height) {
    auto framed = std::make_shared<Texture>(width, height);
    // Leaves at least the right margin free. A picture 63 wide in a place of 72 fills columns 4 to
    // 66, and the 5 after it repeat its last pixel.
    const int right = std::min(picture.width(), width - kMargin);
    for (int y = 0; y < height; ++y) {
        // Rows above the picture repeat its first row, and rows below it the last.
        const int row = std::clamp(y - kMargin, 0, picture.height() - 1);
        const std::span pixels(picture.PixelAt(0, row).data(), static_cast<size_t>(right * picture.bytesPerPixel()));
        framed->Write({kMargin, y, right, 1}, pixels);
        for (int x = 0; x < kMargin; ++x) framed->Write({x, y, 1, 1}, pixels);
        for (int x = kMargin + right; x < width; ++x) framed->Write({x, y, 1, 1}, picture.PixelAt(right - 1, row));
    }
    return framed;
}

// A rectangle of opaque pixels, grown from the middle, less a pixel that filtering mixes with what lies beyond.
Rect OpaqueCore(const Texture& picture) {
    const auto isOpaque = [&](int left, int top, int right, int bottom) {
        // Beyond the picture counts as not opaque, which is what stops the growth at its edges.
        if (left < 0 || top < 0 || right > picture.width() || bottom > picture.height()) return false;
        for (int y = top; y < bottom; ++y) {
            const uint8_t* row = picture.PixelAt(0, y).data();
            for (int x = left; x < right; ++x) {
                if (row[4 * x + 3] != UINT8_MAX) return false;
            }
        }
        return true;
    };
    int left = picture.width() / 2, top = picture.height() / 2, right = left + 1, bottom = top + 1;
    if (!isOpaque(left, top, right, bottom)) return {};
    // Each round tries to push every side out by one pixel, testing just the new strip. It ends
    // when a round leaves width plus height unchanged.
    for (int girth = 0; girth != right - left + bottom - top;) {
        girth = right - left + bottom - top;
        left -= isOpaque(left - 1, top, left, bottom);
        right += isOpaque(right, top, right + 1, bottom);
        top -= isOpaque(left, top - 1, right, top);
        bottom += isOpaque(left, bottom, right, bottom + 1);
    }
    const Vec2 size(picture.width(), picture.height());
    // Rows count from the top but the result from the lower left, hence the flip. A fully opaque
    // picture of 10 by 10 gives 0.1 to 0.9 on both axes.
    return {Vec2(left + 1, picture.height() - bottom + 1) / size, Vec2(right - 1, picture.height() - top - 1) / size};
}

// May run on another thread, so it reads the entry and reports nothing; a null picture tells
// PaintPage of the failure.
Raster Rasterise(const Entry& entry) {
    const TexturePtr picture = Texture::Rasterise(entry.svg, RoundToInt(entry.extent.x));
    if (!picture) return {};
    return {Framed(*picture, entry.place.width, entry.place.height), OpaqueCore(*picture)};
}

void PaintPage(const std::vector<Entry>& entries, const Texture::Paste& paste) {
    std::deque<std::future<Raster>> coming;
    auto next = entries.begin();
    for (const Entry& entry : entries) {
        // Tops up the queue before each wait. Futures are taken in the order of the entries, so
        // the front one belongs to `entry`.
        for (; next != entries.end() && coming.size() < kRasterisedAtOnce; ++next) {
            // The task refers to the entry itself, so the vector must not change until all are
            // done.
            coming.push_back(std::async(Rasterise, std::cref(*next)));
        }
        const Raster raster = coming.front().get();
        coming.pop_front();
        const auto [x, y, width, height] = entry.place;
        if (!raster.picture) ReportError(entry.path + ".svg: the image is broken");
        // A broken picture is replaced by a new texture of the same size, and the rest of the page
        // goes on.
        paste(x, y, *(raster.picture ? raster.picture : std::make_shared<Texture>(width, height)));
        // Known only now that the pixels exist. The region may be gone if the pages were dropped
        // in the meantime.
        if (const auto region = entry.region.lock()) region->opaque = raster.opaque;
    }
}

}  // namespace

std::shared_ptr<SpritePages> SpritePages::Load(const std::string& folder) {
    const auto pages = std::make_shared<SpritePages>();
    for (std::vector<Entry> waiting = ReadEntries(folder); !waiting.empty();) {
        int height = 0;
        const auto entries = std::make_shared<std::vector<Entry>>(TakePage(waiting, height));
        const auto texture = std::make_shared<Texture>(
            kPageSize, height, [entries](const Texture::Paste& paste) { PaintPage(*entries, paste); });
        const Vec2 size(kPageSize, height);
        for (Entry& entry : *entries) {
            // The region starts inside the margin. A sprite of 63 by 31.5 in the first place of a
            // page 40 high runs from (4/2048, 4/40) to (67/2048, 35.5/40).
            const Vec2 corner(entry.place.x + kMargin, entry.place.y + kMargin);
            entry.region = pages->_regions[entry.path] = std::make_shared<Sprite::Region>(
                Sprite::Region{texture, corner / size, (corner + entry.extent) / size});
        }
    }
    return pages;
}

std::shared_ptr<const Sprite::Region> SpritePages::Find(const std::string& path) const {
    const auto found = _regions.find(path);
    return found == _regions.end() ? nullptr : found->second;
}
