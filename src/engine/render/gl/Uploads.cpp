#include "engine/render/gl/Uploads.h"

#include <cstddef>

namespace {

constexpr int kMostLevels = 3;  // full, half and quarter size

void DescribeAttribute(GLuint location, GLint size, GLenum type, GLsizei stride, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

template <class T>
void Fill(GLenum target, const std::vector<T>& data, GLenum usage) {
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), usage);
}

int LevelsOf(const Texture& texture) {
    const bool shrinks = texture.format() == Texture::Format::Rgba &&
                         std::min(texture.width(), texture.height()) >= 1 << (kMostLevels - 1);
    return shrinks ? kMostLevels : 1;
}

// The region's rows, tightly packed, with colours premultiplied.
std::vector<uint8_t> Extract(const Texture& texture, const PixelRect& region) {
    std::vector<uint8_t> pixels;
    for (int y = region.y; y < region.y + region.height; ++y) {
        const uint8_t* row = texture.PixelAt(region.x, y).data();
        pixels.insert(pixels.end(), row, row + region.width * texture.bytesPerPixel());
    }
    if (texture.format() != Texture::Format::Rgba) return pixels;
    for (size_t i = 0; i < pixels.size(); i += 4) {
        for (size_t c = i; c < i + 3; ++c) pixels[c] = static_cast<uint8_t>((pixels[c] * pixels[i + 3] + 127) / 255);
    }
    return pixels;
}

std::vector<uint8_t> Halve(const std::vector<uint8_t>& pixels, int width, int height) {
    const int row = 4 * width;
    std::vector<uint8_t> half;
    half.reserve(pixels.size() / 4);
    for (int y = 0; y + 1 < height; y += 2) {
        for (int x = 0; x + 1 < width; x += 2) {
            for (int channel = 0; channel < 4; ++channel) {
                const uint8_t* at = &pixels[y * row + 4 * x + channel];
                half.push_back(static_cast<uint8_t>((at[0] + at[4] + at[row] + at[row + 4] + 2) / 4));
            }
        }
    }
    return half;
}

// The smaller levels are made here, for the region alone: the device would remake them for a whole page.
void Upload(const Texture& texture, const PixelRect& changed) {
    const int levels = LevelsOf(texture), grid = 1 << (levels - 1);
    const auto roundUp = [&](int value) { return (value + grid - 1) / grid * grid; };
    PixelRect region{changed.x / grid * grid, changed.y / grid * grid};
    region.width = std::min(roundUp(changed.x + changed.width), texture.width()) - region.x;
    region.height = std::min(roundUp(changed.y + changed.height), texture.height()) - region.y;

    std::vector<uint8_t> pixels = Extract(texture, region);
    const GLenum format = texture.format() == Texture::Format::Rgba ? GL_RGBA : GL_RED;
    for (int level = 0; level < levels; ++level) {
        if (level > 0) pixels = Halve(pixels, region.width >> (level - 1), region.height >> (level - 1));
        glTexSubImage2D(GL_TEXTURE_2D, level, region.x >> level, region.y >> level, region.width >> level,
                        region.height >> level, format, GL_UNSIGNED_BYTE, pixels.data());
    }
}

}  // namespace

Uploads::Buffers::Buffers() {
    glGenVertexArrays(1, &array);
    glGenBuffers(1, &vertices);
    glGenBuffers(1, &indices);
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
}

Uploads::Buffers::~Buffers() {
    glDeleteVertexArrays(1, &array);
    glDeleteBuffers(1, &vertices);
    glDeleteBuffers(1, &indices);
}

Uploads::Uploads() : _white(std::make_shared<Texture>(1, 1)) {
    using Vertex = DrawList::PackedVertex;
    DescribeAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    DescribeAttribute(3, 1, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, edge));
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    _white->Write({0, 0, 1, 1}, std::array<uint8_t, 4>{255, 255, 255, 255});
}

void Uploads::Bind(const MeshPtr& mesh) {
    const auto [entry, isNew] = _meshes.try_emplace(mesh);
    glBindVertexArray(entry->second.array);
    if (!isNew) return;
    Fill(GL_ARRAY_BUFFER, mesh->vertices(), GL_STATIC_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, mesh->indices(), GL_STATIC_DRAW);
    DescribeAttribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    DescribeAttribute(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));
    DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, cloth));
}

void Uploads::Bind(const TexturePtr& texture) {
    if (!texture) return Bind(_white);
    const auto [entry, isNew] = _textures.try_emplace(texture);
    glBindTexture(GL_TEXTURE_2D, entry->second.id);
    PixelRect changed = texture->TakeChangedRegion();
    if (isNew) {
        const int levels = LevelsOf(*texture);
        changed = {0, 0, texture->width(), texture->height()};
        glTexStorage2D(GL_TEXTURE_2D, levels, texture->format() == Texture::Format::Rgba ? GL_RGBA8 : GL_R8,
                       changed.width, changed.height);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    if (changed.width > 0) Upload(*texture, changed);
}

void Uploads::Stream(const DrawList& list) {
    std::vector<uint32_t> indices;
    for (const DrawList::Batch& batch : list.batches()) {
        indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
        // Changing a texture between two draws would make the device finish the first.
        if (batch.texture) Bind(batch.texture);
    }
    BindStream();
    glBindBuffer(GL_ARRAY_BUFFER, _stream.vertices);
    Fill(GL_ARRAY_BUFFER, list.vertices(), GL_STREAM_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, GL_STREAM_DRAW);
}

void Uploads::DropUnused() {
    const auto isUnused = [](const auto& entry) { return entry.first.expired(); };
    std::erase_if(_meshes, isUnused);
    std::erase_if(_textures, isUnused);
}
