/*
 * Composes a frame: shadows, sky and scene, then the canvases, with an optional effect between
 * scene and canvases. The scene is drawn on the stage, which SmoothInto brings into the picture
 * or, when there is an effect, into the texture that the effect reads. DrawShadows completes the
 * view that the sky and scene passes use, so it runs first. Each draw list is prepared just before
 * its batches, which the painter then takes in order. Scissoring is switched off after each part
 * that uses it, because it would also cut clears and copies.
 */
#include "engine/render/gl/Renderer.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/vector_relational.hpp>
#include <limits>

#include "engine/render/Camera.h"
#include "engine/render/Frame.h"
#include "engine/render/Light.h"
#include "engine/render/PostVolume.h"
#include "engine/render/gl/Rehearsal.h"
#include "engine/ui/Canvas.h"

namespace {

using Batch = DrawList::Batch;

constexpr float kShadowAreaStep = 2;    // the map's area grows in steps, so that still shadows stay still
constexpr float kShadowGrain = 0.035f;  // finer form than that does not show in a shadow
constexpr float kAmbientLight = 0.31f;
constexpr float kLightPerIntensity = 0.6f;
constexpr float kCanvasDepthReach = 2500;

// The light on a canvas, and in a scene that has none: from the upper left, behind the viewer.
constexpr Vec3 kStudioSun(-0.42f, 0.66f, -0.62f);
constexpr Vec3 kStudioShade(0.7f, 0.72f, 0.87f);

std::array<Vec4, 8> CornersOf(const Batch& batch, const Mat4& fromWorld) {
    const Mat4 matrix = fromWorld * batch.matrix;
    std::array<Vec4, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // The bits of `i` choose the side on each axis: 5 is 101 in binary, so it takes the far x,
        // the near y and the far z.
        const glm::bvec3 far(i & 1, i & 2, i & 4);
        corners[i] = matrix * Vec4(glm::mix(batch.mesh->boundsMin(), batch.mesh->boundsMax(), far), 1);
    }
    return corners;
}

// A box is out only when all its corners lie beyond the same side, so a few unseen ones still
// pass. Comparing with w instead of dividing by it also works for corners behind the eye. At w =
// 10 the limit is 10.2, which leaves room for an outline.
bool IsInView(const Batch& batch, const Mat4& viewProjection) {
    constexpr float kOutlineRoom = 1.02f;
    const auto corners = CornersOf(batch, viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            if (std::ranges::all_of(corners, [&](Vec4 c) { return c[axis] * side > c.w * kOutlineRoom; })) return false;
        }
    }
    return true;
}

// Starts inside out, so that the first point sets both ends.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};

View SceneView(const Frame& frame, int rows) {
    const Mat4 projection = frame.camera->ProjectionMatrix();
    // The entry is 1 / tan of half the field of view. At 60 degrees it is 1.732, which makes the
    // view 2 / 1.732 = 1.155 high at one unit from the eye.
    View view{frame.scene.viewpoint(), projection * frame.camera->ViewMatrix(), 2 / projection[1][1]};
    view.pixel = view.height / static_cast<float>(rows);
    // Without a light the sun turns with the camera; a light in the scene replaces it.
    view.toSun = frame.camera->node().rotation() * kStudioSun;
    view.shade = kStudioShade;
    if (const Light* light = frame.light) {
        view.toSun = -light->node().forward();
        // White light of intensity 1 gives 0.31 + 0.6 = 0.91.
        view.sunlight = kAmbientLight + Rgb(light->color) * (light->intensity * kLightPerIntensity);
        view.shade = Rgb(light->shade);
    }
    return view;
}

bool IsModel(const Batch& batch) {
    return batch.mesh != nullptr;
}

void ClearDepth(GLbitfield also = 0) {
    // A clear obeys the depth mask, which painting often leaves off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | also);
}

void Clear(Vec4 color) {
    glClearColor(color.r, color.g, color.b, color.a);
    ClearDepth(GL_COLOR_BUFFER_BIT);
}

}  // namespace

Renderer::Renderer() {
    glReleaseShaderCompiler();  // every program is linked by now, and the compiler holds megabytes
}

// The picture returned is the renderer's own: the next call draws over it, or replaces it when the
// size or the edge quality has changed.
const RenderTarget& Renderer::Draw(const Frame& frame, int width, int height, bool transparent) {
    MakeTargets(width, height);
    _painter.Reset();
    // Sprites and glyphs have smooth edges of their own and cost more when multisampled, so the canvases go on the
    // stage only as far as their last model.
    const std::span batches(frame.canvases.batches());
    // An effect must not touch the canvases, so with one they all wait for the picture. Otherwise,
    // of a sprite, a model and a sprite, the first two go on the stage.
    size_t onStage = _edges == Quality::Edges::Multisampled && !frame.postVolume ? batches.size() : 0;
    while (onStage > 0 && !batches[onStage - 1].mesh) --onStage;
    const bool usesStage = frame.camera || onStage > 0;

    const Vec4 nothing(kZero, transparent ? 0 : 1);
    if (frame.camera) {
        View view = SceneView(frame, height);
        // Comes before the stage is bound, since it binds the shadow map and its viewport.
        DrawShadows(frame, view);
        _stage->Bind();
        Clear(transparent ? nothing : Vec4(Rgb(frame.camera->skyHorizon) * view.sunlight, 1));
        if (!transparent) DrawSky(frame, view);
        DrawScene(frame, view);
    } else {
        (usesStage ? _stage : _picture)->Bind();
        Clear(nothing);
    }
    // Replaces the scene's triangles, so the scene must be done. Both calls of DrawCanvases share
    // this one stream, the second going on where the first stopped.
    _painter.Prepare(frame.canvases);
    DrawCanvases(batches.first(onStage));

    if (frame.postVolume && !_beforeEffect) _beforeEffect.emplace(RenderTarget::Kind::Color, width, height);
    if (usesStage) SmoothInto(frame.postVolume ? *_beforeEffect : *_picture);
    // SmoothInto may have left another target bound, or two different ones.
    _picture->Bind();
    // Needs the picture bound. DrawCanvases clears the new buffer before its first model.
    if (std::ranges::any_of(batches.subspan(onStage), IsModel)) _picture->AddDepth();
    if (frame.postVolume) DrawPostEffect(*frame.postVolume);
    DrawCanvases(batches.subspan(onStage));
    return *_picture;
}

void Renderer::Rehearse(int width, int height) {
    MakeTargets(width, height);
    _painter.Reset();
    ::Rehearse(_painter, _shadowMap, *_stage, *_picture);
    SmoothInto(*_picture);

    // The effect needs some texture to read other than the picture being drawn into.
    const RenderTarget scrap(RenderTarget::Kind::Color, 3, 3);
    _picture->Bind();
    _post.Use();
    CoverScreenWith(scrap);
}

void Renderer::MakeTargets(int width, int height) {
    if (_picture && _picture->width() == width && _picture->height() == height && _edges == Quality::edges) return;
    using enum RenderTarget::Kind;
    _edges = Quality::edges;
    // Frees the old pictures before new ones are made. If that fails, `_picture` stays empty and
    // the next call tries again.
    _picture.reset();
    _beforeEffect.reset();
    _stage.emplace(_edges == Quality::Edges::Multisampled ? Multisampled : ColorAndDepth, width, height);
    _picture.emplace(Color, width, height);
}

// The map covers the casters and no more: a few figures, so their shadows are sharp.
void Renderer::DrawShadows(const Frame& frame, View& view) {
    // Set even when no shadow is drawn, since the zero matrix in `toShadowMap` already keeps
    // everything lit.
    view.shadowMap = _shadowMap.texture();
    if (!frame.light || Quality::shadows == Quality::Shadows::Off || Quality::pixelLightCount < 1) return;
    // Only the light's direction matters, not its place.
    const Mat4 toLight = Compose(kZero, Inverse(frame.light->node().rotation()), kOne);
    const Vec3 eye = TransformPoint(toLight, view.eye.position);
    std::vector<const Batch*> casters;
    Bounds area;
    for (const Batch& batch : frame.scene.batches()) {
        if (!batch.mesh || !batch.options.castShadows || batch.material->IsSeeThrough()) continue;
        Bounds own;
        for (const Vec4 corner : CornersOf(batch, toLight)) own.Include(corner);
        // Measures from the eye to the nearest point of the caster's box. Written as a negation,
        // it also leaves out a box whose distance is not a number.
        if (!(glm::distance(eye, glm::clamp(eye, own.min, own.max)) <= Quality::shadowDistance)) continue;
        // A caster larger than the shadow distance counts only as far as that reaches, so it does
        // not stretch the map.
        area.Include(glm::max(own.min, eye - Quality::shadowDistance));
        area.Include(glm::min(own.max, eye + Quality::shadowDistance));
        casters.push_back(&batch);
    }
    if (casters.empty()) return;

    // An extent of 3.1 gives ceil(1.55 + 0.25) * 2 = 4, and one of 3.6 gives ceil(1.8 + 0.25) * 2
    // = 6. The 0.25 keeps at least half a unit to spare, and a flat extent of 0 still gets a size
    // of 2.
    const Vec3 size = (glm::ceil((area.max - area.min) / kShadowAreaStep + 0.25f)) * kShadowAreaStep;
    const Vec3 texel = size / static_cast<float>(kShadowMapSize);
    // The corner moves only by whole texels, or the edges of shadows would crawl as the casters
    // move. With a texel of 0.004, 1.2345 becomes 308 * 0.004 = 1.232.
    const Vec3 min = glm::floor((area.min + area.max - size) / 2.0f / texel) * texel, max = min + size;
    const Mat4 projection = glm::orthoLH_NO(min.x, max.x, min.y, max.y, min.z, max.z) * toLight;

    _shadowMap.Bind();
    // Done before scissoring begins, so that the rim is cleared as well.
    ClearDepth();
    // The rim stays clear, because all that lies beyond the map reads it.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, kShadowMapSize - 2, kShadowMapSize - 2);
    // The grain takes the place of a pixel's width, so LevelFor picks the casters' levels by it
    // and not by the map's resolution.
    const View sun{.viewProjection = projection, .pixel = kShadowGrain};
    for (const Batch* caster : casters) _painter.PaintDepth(*caster, sun);
    glDisable(GL_SCISSOR_TEST);
    // Takes clip space to texture space: -1 becomes 0 and 1 becomes 1, in depth as well.
    view.toShadowMap = Compose(Vec3(0.5f), kNoRotation, Vec3(0.5f)) * projection;
}

void Renderer::DrawScene(const Frame& frame, const View& view) {
    const auto& batches = frame.scene.batches();
    const auto isSolid = [](const Batch& batch) { return batch.mesh && !batch.material->IsSeeThrough(); };
    _painter.Prepare(frame.scene);
    ClipTo(frame.sceneArea, 1);
    // Solids go from near to far, and the ground last, so that little is painted twice.
    for (const bool ground : {false, true}) {
        // Walks the list backwards, because it runs from far to near.
        for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
            if (!isSolid(*batch) || batch->options.receiveShadows != ground) continue;
            if (IsInView(*batch, view.viewProjection)) _painter.PaintMesh(*batch, view);
        }
    }
    // What blends keeps the order of the list, on top of the finished solids.
    for (const Batch& batch : batches) {
        if (!batch.mesh) {
            // Never skipped, even out of view, because the painter counts through the indices
            // batch by batch.
            _painter.PaintTriangles(batch, view);
        } else if (!isSolid(batch) && IsInView(batch, view.viewProjection)) {
            _painter.PaintMesh(batch, view);
        }
    }
    glDisable(GL_SCISSOR_TEST);
}

// Below the horizon it has the colour that the stage was cleared to.
void Renderer::DrawSky(const Frame& frame, const View& view) {
    const Vec3 right = view.eye.right * (view.height / 2 * Camera::kAspect), up = view.eye.up * (view.height / 2);
    Rect area = frame.sceneArea;
    if (up.y > 0) {
        // Solves for the height at which the line of sight is level. With forward.y = -0.2,
        // right.y = 0 and up.y = 0.5 it is 0.4, so the sky begins at (1 + 0.4) / 2 = 0.7 of the
        // canvas height.
        const float horizon = -(view.eye.forward.y + std::abs(right.y)) / up.y;  // where it is lowest; the top is 1
        area.min.y = std::max(area.min.y, (1 + horizon) / 2 * Canvas::kSize.y);
    }
    // The horizon lies above the visible area, so there is no sky to paint.
    if (area.size().y <= 0) return;
    ClipTo(area, 1);
    _sky.Use();
    _sky.Set("right", right);
    _sky.Set("up", up);
    _sky.Set("forward", view.eye.forward);
    _sky.Set("top", Rgb(frame.camera->skyTop) * view.sunlight);
    _sky.Set("horizon", Rgb(frame.camera->skyHorizon) * view.sunlight);
    // The sine of an angle above the horizon is the height of a unit direction there: 0.5 at 30
    // degrees.
    _sky.Set("blendHeight", std::sin(frame.camera->skyBlendAngle * kDegToRad));
    _painter.CoverScreen();
}

// Takes an area in canvas units. At 2 pixels a unit, 10.3 to 20 becomes 21 to 40, and 20 to 41
// with one extra pixel. The stage's size serves for the picture too, as both are made alike.
void Renderer::ClipTo(const Rect& area, int extraPixels) const {
    const Vec2 pixelsPerUnit = Vec2(_stage->width(), _stage->height()) / Canvas::kSize;
    const glm::ivec2 from = glm::ivec2(glm::round(area.min * pixelsPerUnit)) - extraPixels;
    const glm::ivec2 to = glm::ivec2(glm::round(area.max * pixelsPerUnit)) + extraPixels;
    glEnable(GL_SCISSOR_TEST);
    // GL rejects a negative size, so an area turned inside out becomes an empty one.
    glScissor(from.x, from.y, std::max(to.x - from.x, 0), std::max(to.y - from.y, 0));
}

void Renderer::SmoothInto(const RenderTarget& target) {
    // Copying resolves the samples; only a stage without them needs the filter.
    if (_edges == Quality::Edges::Multisampled) return _stage->CopyTo(target);
    target.Bind();
    _edgeFilter.Use();
    _edgeFilter.Set("pixel", 1.0f / Vec2(target.width(), target.height()));
    CoverScreenWith(*_stage);
}

void Renderer::DrawPostEffect(const PostVolume& volume) {
    _post.Use();
    _post.Set("weight", Clamp01(volume.weight));
    _post.Set("saturation", volume.saturation);
    _post.Set("tint", volume.tint);
    _post.Set("vignette", volume.vignette);
    CoverScreenWith(*_beforeEffect);
}

// The program must already be in use and the target bound, and `source` must not be that target.
void Renderer::CoverScreenWith(const RenderTarget& source) {
    glBindTexture(GL_TEXTURE_2D, source.texture());
    _painter.CoverScreen();
}

void Renderer::DrawCanvases(std::span<const Batch> batches) {
    const Vec2 size = Canvas::kSize;
    const View view{
        .viewProjection = glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -kCanvasDepthReach, kCanvasDepthReach),
        .height = size.y,
        .pixel = size.y / static_cast<float>(_stage->height()),
        .toSun = kStudioSun,
        .shade = kStudioShade};
    // Neighbouring meshes count as one model and share a slice of depth, so they can hide parts of
    // each other.
    const auto beginsModel = [&](size_t i) { return batches[i].mesh && (i == 0 || !batches[i - 1].mesh); };
    float models = 0;
    for (size_t i = 0; i < batches.size(); ++i) models += beginsModel(i) ? 1 : 0;
    // Done before the first clip is set, so it reaches the whole target.
    if (models > 0) ClearDepth();

    float modelsLeft = models;
    for (size_t i = 0; i < batches.size(); ++i) {
        const Batch& batch = batches[i];
        ClipTo(*batch.clip);
        // Each model has a slice of the depth buffer, nearer than those of the models under it.
        if (beginsModel(i)) {
            --modelsLeft;
            // Of three models, the first gets 2/3 to 1, the second 1/3 to 2/3 and the last 0 to
            // 1/3. Later models thus cover earlier ones without clearing the depth in between.
            glDepthRangef(modelsLeft / models, (modelsLeft + 1) / models);
        }
        if (!batch.mesh) {
            _painter.PaintTriangles(batch, view);
        } else if (IsInView(batch, view.viewProjection)) {
            _painter.PaintMesh(batch, view);
        }
    }
    glDisable(GL_SCISSOR_TEST);
    // The range would otherwise squeeze the depth of the next pass.
    glDepthRangef(0, 1);
}
