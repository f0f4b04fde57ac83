/*
 * Copies meshes, textures and draw lists to the device when they are bound or streamed, and reuses
 * those copies until their sources expire. The maps are keyed by weak pointers compared by owner,
 * so an entry neither keeps its source alive nor loses its place in the order once the source is
 * gone. Much of the code relies on GL's current bindings: a vertex array must be bound before its
 * attributes are described or its index buffer is attached.
 */
#include "engine/render/gl/Uploads.h"

#include <cstddef>

namespace {

constexpr int kMostLevels = 3;  // full, half and quarter size
constexpr size_t kMostSpares = 12;

void DescribeAttribute(GLuint location, GLint size, GLenum type, GLsizei stride, size_t offset) {
    glEnableVertexAttribArray(location);
    // The buffer bound to GL_ARRAY_BUFFER at this moment is recorded in the bound vertex array.
    // Types other than float are normalised, so a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

template <class T>
size_t BytesIn(const std::vector<T>& data) {
    return data.size() * sizeof(T);
}

// Halve works on four-byte pixels, so other formats get one level. The shorter side must be at
// least 4, which leaves one pixel at quarter size.
int LevelsOf(const Texture& texture) {
    const bool shrinks = texture.format() == Texture::Format::Rgba &&
                         std::min(texture.width(), texture.height()) >= 1 << (kMostLevels - 1);
    return shrinks ? kMostLevels : 1;
}

// The region's rows, tightly packed, with colours premultiplied.
std::vector<uint8_t> Extract(const Texture& texture, const PixelRect& region) {
    const auto rowBytes = static_cast<size_t>(region.width * texture.bytesPerPixel());
    std::vector<uint8_t> pixels(rowBytes * region.height);
    for (int y = 0; y < region.height; ++y) {
        std::copy_n(texture.PixelAt(region.x, region.y + y).data(), rowBytes, &pixels[y * rowBytes]);
    }
    if (texture.format() != Texture::Format::Rgba) return pixels;
    for (uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha == UINT8_MAX) continue;
        // Adding 127 rounds to the nearest value: 150 at alpha 129 is 75.88 and becomes 76. Doing
        // this before Halve keeps the colour of transparent pixels out of the averages.
        for (int c = 0; c < 3; ++c) pixel[c] = static_cast<uint8_t>((pixel[c] * alpha + 127) / 255);
    }
    return pixels;
}

// In place.
void Halve(uint8_t* pixels, int width, int height) {
    const int row = 4 * width;
    uint8_t* half = pixels;
    for (int y = 0; y + 1 < height; y += 2) {
        for (int x = 0; x + 1 < width; x += 2) {
            // Writing in place works because the output never gets ahead of the pixels still to be
            // read. An odd last row or column is left out.
            for (const uint8_t *at = &pixels[y * row + 4 * x], *end = at + 4; at != end; ++at) {
                *half++ = static_cast<uint8_t>((at[0] + at[4] + at[row] + at[row + 4] + 2) / 4);
            }
        }
    }
}

// Copies a part of a picture into the bound texture, in which the picture begins at `left` and `top`. The smaller
// levels are made here, for that part alone: the device would remake them whole.
void Upload(const Texture& picture, const PixelRect& part, int levels, int left = 0, int top = 0) {
    // The part is widened to whole blocks of the smallest level, since each of its pixels averages
    // a full block. With three levels the grid is 4, so columns 5 to 10 become 4 to 11. For the
    // smaller levels to line up, `left` and `top` must be multiples of the grid too.
    const int grid = 1 << (levels - 1);
    const auto roundUp = [&](int value) { return (value + grid - 1) / grid * grid; };
    PixelRect region{part.x / grid * grid, part.y / grid * grid};
    region.width = std::min(roundUp(part.x + part.width), picture.width()) - region.x;
    region.height = std::min(roundUp(part.y + part.height), picture.height()) - region.y;

    std::vector<uint8_t> pixels = Extract(picture, region);
    const GLenum format = picture.format() == Texture::Format::Rgba ? GL_RGBA : GL_RED;
    for (int level = 0; level < levels; ++level) {
        // Each pass halves the result of the one before, so the levels must be made in order.
        if (level > 0) Halve(pixels.data(), region.width >> (level - 1), region.height >> (level - 1));
        glTexSubImage2D(GL_TEXTURE_2D, level, (left + region.x) >> level, (top + region.y) >> level,
                        region.width >> level, region.height >> level, format, GL_UNSIGNED_BYTE, pixels.data());
    }
}

}  // namespace

template <class T>
void Uploads::Buffer::Fill(GLenum target, const std::vector<T>& data, GLenum usage) {
    const size_t bytes = BytesIn(data);
    glBindBuffer(target, id);
    if (bytes > room) {
        // Growing at least doubles the room, so a stream that lengthens slowly seldom reallocates:
        // from 1000 bytes, a need for 1200 makes 2000. The old contents are lost, which is fine as
        // the whole data is written next. A first fill gets exactly its size, which RoomFor relies
        // on to match spares.
        room = std::max(bytes, 2 * room);
        glBufferData(target, static_cast<GLsizeiptr>(room), nullptr, usage);
    }
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data.data());
}

Uploads::Vertices::Vertices() {
    glGenVertexArrays(1, &array);
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, buffer.id);
}

Uploads::Uploads() : _white(std::make_shared<Texture>(1, 1)) {
    using Vertex = DrawList::PackedVertex;
    // These calls describe _stream, whose constructor left its array and buffer bound; no member
    // made after it binds another.
    DescribeAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    DescribeAttribute(3, 1, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, edge));
    // Extract packs rows without padding. At the default alignment of 4, a one-byte row 5 pixels
    // wide would be read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    _white->Write({0, 0, 1, 1}, std::array<uint8_t, 4>{255, 255, 255, 255});
}

std::unique_ptr<Uploads::Vertices> Uploads::RoomFor(const Mesh& mesh) {
    // Only an exact match in bytes is taken, so Fill can overwrite the buffer without allocating.
    // The attributes are already described in a spare.
    const auto spare =
        std::ranges::find(_spares, BytesIn(mesh.vertices()), [](const auto& each) { return each->buffer.room; });
    if (spare != _spares.end()) {
        std::unique_ptr<Vertices> vertices = std::move(*spare);
        _spares.erase(spare);
        return vertices;
    }
    auto vertices = std::make_unique<Vertices>();
    DescribeAttribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    DescribeAttribute(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));
    // One attribute covers four bytes starting at cloth, so the traits must stay adjacent in
    // MeshVertex, in the order the shaders read them.
    DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, cloth));
    return vertices;
}

void Uploads::Bind(const MeshPtr& mesh) {
    const auto [vertices, isNew] = _meshes.try_emplace(mesh);
    if (isNew) vertices->second = RoomFor(*mesh);
    glBindVertexArray(vertices->second->array);
    if (!isNew) return;
    vertices->second->buffer.Fill(GL_ARRAY_BUFFER, mesh->vertices(), GL_DYNAMIC_DRAW);
    // Meshes that share an index vector share one buffer. The binding is stored in the vertex
    // array, so a spare must be given its new mesh's indices here.
    const auto [indices, areNew] = _indices.try_emplace(mesh->sharedIndices());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices->second.id);
    if (areNew) indices->second.Fill(GL_ELEMENT_ARRAY_BUFFER, mesh->indices(), GL_STATIC_DRAW);
}

void Uploads::Bind(const TexturePtr& texture) {
    if (!texture) return Bind(_white);
    const auto [entry, isNew] = _textures.try_emplace(texture);
    glBindTexture(GL_TEXTURE_2D, entry->second.id);
    PixelRect changed = texture->TakeChangedRegion();
    const int levels = LevelsOf(*texture);
    if (isNew) {
        changed = {0, 0, texture->width(), texture->height()};
        // This storage is immutable: a texture must keep its size and format after its first bind.
        glTexStorage2D(GL_TEXTURE_2D, levels, texture->format() == Texture::Format::Rgba ? GL_RGBA8 : GL_R8,
                       changed.width, changed.height);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    if (changed.width == 0) return;
    if (!texture->source()) return Upload(*texture, changed, levels);
    // A texture with a source is sent again piece by piece, each at its own place; the changed
    // region only decides whether that happens.
    texture->source()([&](int x, int y, const Texture& picture) {
        Upload(picture, {0, 0, picture.width(), picture.height()}, levels, x, y);
    });
}

void Uploads::Stream(const DrawList& list) {
    std::vector<uint32_t> indices;
    for (const DrawList::Batch& batch : list.batches()) {
        // Batches follow one another, so batches of 6, 12 and 3 indices start at 0, 6 and 18.
        indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
        // Changing a texture between two draws would make the device finish the first.
        if (batch.texture) Bind(batch.texture);
    }
    // Must come before the index fill, which would otherwise attach the stream's indices to
    // whichever mesh was bound last.
    BindStream();
    _stream.buffer.Fill(GL_ARRAY_BUFFER, list.vertices(), GL_STREAM_DRAW);
    _streamIndices.Fill(GL_ELEMENT_ARRAY_BUFFER, indices, GL_STREAM_DRAW);
}

void Uploads::DropUnused() {
    const auto isUnused = [](const auto& entry) { return entry.first.expired(); };
    for (auto& entry : _meshes) {
        // Moved out before the entries are erased, as erasing would delete the buffers. The list
        // is then trimmed from the front, so the latest spares stay.
        if (isUnused(entry)) _spares.push_back(std::move(entry.second));
    }
    if (_spares.size() > kMostSpares) _spares.erase(_spares.begin(), _spares.end() - kMostSpares);
    std::erase_if(_meshes, isUnused);
    std::erase_if(_indices, isUnused);
    std::erase_if(_textures, isUnused);
}
