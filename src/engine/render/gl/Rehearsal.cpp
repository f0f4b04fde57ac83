/*
 * Draws tiny samples through the ordinary Painter, once for each combination of target and state
 * that it covers. The sample lists are built like real ones, so PaintMesh and PaintTriangles
 * choose programs and blending just as they do in a frame. The targets are visited in a frame's
 * order: shadow map, stage, picture.
 */
#include "engine/render/gl/Rehearsal.h"

#include "engine/render/gl/Painter.h"
#include "engine/render/gl/RenderTarget.h"

namespace {

constexpr float kHalfSeen = 0.5f;

// All three indices are 0, so the triangle has no area and covers no pixel, yet it goes through a
// full draw call.
MeshPtr Speck() {
    return std::make_shared<Mesh>(std::vector<MeshVertex>(1), std::vector<uint32_t>(3));
}

void AddEachKindOfTriangle(DrawList& list) {
    // A device may also tell textures apart by which of their sides are powers of two. These are like the pages.
    const auto sprites = std::make_shared<Texture>(8, 12);
    const auto glyphs = std::make_shared<Texture>(8, 8, Texture::Format::Distance);
    for (const TexturePtr& texture : {TexturePtr(), sprites, glyphs}) list.AddQuad(texture, {});
}

DrawList SceneSamples() {
    DrawList list(Viewpoint{.isFlat = false});
    const auto fading = std::make_shared<Material>(), ghost = std::make_shared<Material>();
    // Half an alpha on a solid takes the path that lays down depth first and then blends.
    fading->SetColor("_Color", kWhite.WithAlpha(kHalfSeen));
    ghost->SetShader(Shader::Find("GhostShader"));
    ghost->SetTexture("_MainTex", std::make_shared<Texture>(8, 8));
    const auto matte = std::make_shared<Material>();
    matte->SetFloat("_Rim", 0);
    for (const auto& material : {fading, ghost, matte}) list.AddMesh(Speck(), material, Mat4(1));
    // The same material again, now with the program that reads the shadow map.
    list.AddMesh(Speck(), matte, Mat4(1), {.receiveShadows = true});
    AddEachKindOfTriangle(list);
    return list;
}

DrawList CanvasSamples(bool withModels) {
    DrawList list;
    AddEachKindOfTriangle(list);
    if (!withModels) return list;
    list.AddMesh(Speck(), nullptr, Mat4(1));
    list.PushAlpha(kHalfSeen);
    list.AddMesh(Speck(), nullptr, Mat4(1));
    return list;
}

void Paint(Painter& painter, const DrawList& list, GLuint shadowMap = 0) {
    const View view{.eye = list.viewpoint(), .shadowMap = shadowMap};
    painter.Prepare(list);
    for (const DrawList::Batch& batch : list.batches()) {
        batch.mesh ? painter.PaintMesh(batch, view) : painter.PaintTriangles(batch, view);
    }
}

}  // namespace

void Rehearse(Painter& painter, const RenderTarget& shadowMap, const RenderTarget& stage, const RenderTarget& picture) {
    const DrawList scene = SceneSamples();
    shadowMap.Bind();
    // This pass needs only a mesh and its matrix, so any one sample will do.
    painter.PaintDepth(scene.batches().front(), {});
    stage.Bind();
    Paint(painter, scene, shadowMap.texture());
    Paint(painter, CanvasSamples(true));
    picture.Bind();
    // The picture starts out without a depth buffer, so it gets no models here.
    Paint(painter, CanvasSamples(false));
}
