#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

struct DrawVertex {
    Vec3 position;  // in the world
    Vec2 uv;
    Color color;
    float edge = 0.5f;  // with a distance field, the value at which the shape ends
};

// Where a list is seen from, for things that turn to face the viewer.
struct Viewpoint {
    Vec3 position{0};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
    bool isFlat = true;  // a canvas: no perspective, and order alone decides what covers what

    // The unit vector from a point toward the viewer.
    Vec3 DirectionFrom(Vec3 point) const;
};

// The widths of the rim of a sliced sprite, in the sprite's own units.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

struct MeshOptions {
    bool castShadows = true;
    bool receiveShadows = false;
};

// What one view shows in one frame, in order. Triangles are gathered into as few batches as that order allows.
class DrawList {
public:
    struct PackedVertex {
        Vec3 position;
        Vec2 uv;
        std::array<uint8_t, 4> color;  // premultiplied, with no opacity when additive
        float edge;
    };

    // Either one mesh or a run of triangles.
    struct Batch {
        std::optional<Rect> clip;
        bool onTop = false;

        TexturePtr texture;
        std::vector<uint32_t> indices;
        Rect bounds;

        MeshPtr mesh;
        MaterialPtr material;
        Mat4 matrix{1};
        MeshOptions options;
        float alpha = 1;
    };

    DrawList() = default;
    explicit DrawList(const Viewpoint& viewpoint) : _viewpoint(viewpoint) {}

    const Viewpoint& viewpoint() const { return _viewpoint; }

    // Triangles show from both sides. A null texture is plain white.
    void AddTriangles(const TexturePtr& texture, std::span<const DrawVertex> vertices,
                      std::span<const uint32_t> indices, Blend blend = Blend::Alpha);

    // The corners go round the quad.
    void AddQuad(const TexturePtr& texture, const std::array<DrawVertex, 4>& corners, Blend blend = Blend::Alpha);

    // Stretches a sprite over `rect` in the x-y plane of `matrix`. A border keeps its width, times `borderScale`, as
    // far as the rectangle has room. A null sprite is plain white.
    void AddSprite(const Sprite* sprite, const Mat4& matrix, const Rect& rect, Color color, Blend blend = Blend::Alpha,
                   const SpriteBorder& border = {}, float borderScale = 1);

    // A null material is the default one. On a canvas, meshes added one after another share a depth of their own.
    void AddMesh(MeshPtr mesh, MaterialPtr material, const Mat4& matrix, MeshOptions options = {});

    // On a canvas, shows what follows only inside a world rectangle, and inside those pushed before it.
    void PushClip(const Rect& rect);
    void PopClip() { _clips.pop_back(); }

    // Multiplies the opacity of what follows.
    void PushAlpha(float alpha) { _alphas.push_back(_alphas.back() * alpha); }
    void PopAlpha() { _alphas.pop_back(); }

    // In the scene, whether the triangles that follow show through whatever stands before them.
    void SetOnTop(bool onTop) { _onTop = onTop; }

    // For a finished canvas of that size: cuts away what broad opaque sprites hide from its top and its bottom, and
    // gives the part through which the scene may still show.
    Rect CutHidden(Vec2 size);

    const std::vector<PackedVertex>& vertices() const { return _vertices; }
    const std::vector<Batch>& batches() const { return _batches; }

private:
    // An opaque rectangle, turned any way.
    struct Cover {
        std::array<Vec2, 4> corners;
        size_t batch;
    };

    static bool HideLine(std::span<const Cover> covers, float y, float width);

    std::optional<Rect> clip() const;
    // Gives the batch that took them, if they show.
    const Batch* Append(const TexturePtr& texture, std::span<const DrawVertex> vertices,
                        std::span<const uint32_t> indices, Blend blend);
    void NoteCover(const Batch& batch, const Mat4& matrix, const Rect& rect);
    Batch& BatchFor(const TexturePtr& texture, const Rect& bounds);

    Viewpoint _viewpoint;
    std::vector<PackedVertex> _vertices;
    std::vector<Batch> _batches;
    std::vector<Cover> _covers;
    std::vector<Rect> _clips;
    std::vector<float> _alphas{1};
    bool _onTop = false;
};
