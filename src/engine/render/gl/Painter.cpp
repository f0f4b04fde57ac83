/*
 * Turns the batches of a draw list into GL calls, choosing program, state and level of detail for
 * each. Reset sets what holds for a whole picture, and Prepare streams one list's triangles and
 * rewinds the index that PaintTriangles then moves along. A mesh goes through PaintMesh, which may
 * lay down depth first, then paints the surface and perhaps an outline. Begin sets the program,
 * matrices, depth test and culling, while blending and depth writes are up to each pass. Passes
 * leave most of their state behind, so the next one must set what it relies on.
 */
#include "engine/render/gl/Painter.h"

#include <glm/matrix.hpp>

namespace {

// An outline stays between these shares of the picture's height, however near or far its mesh is.
constexpr Vec2 kOutlineLimits(1.1f / 960, 3.0f / 960);

// A mesh is drawn at the coarsest level that strays less than this many pixels. Multisampled edges hide a stray of
// that size, and on a software rasteriser every triangle counts: a finer level costs a sixth of a match's frame.
constexpr float kUnseenError = 1.5f;
// The same limit for ghosts, which thus get coarser levels at the same distance.
constexpr float kUnseenErrorOfGhost = 4;

// Turns the stray allowed in pixels into the mesh's own units. With a pixel of 0.002, a distance
// of 5 and a scale of 2, a solid may stray 1.5 * 0.002 * 5 / 2 = 0.0075. A flat view has no
// perspective, so its distance stays 1.
const Mesh::Level& LevelFor(const DrawList::Batch& batch, const View& view) {
    const Mesh& mesh = *batch.mesh;
    const float scale = LargestScale(batch.matrix);
    float distance = 1;
    if (!view.eye.isFlat) {
        // Of the nearest corner of its bounds, along the line of sight.
        const Vec3 middle = TransformPoint(batch.matrix, (mesh.boundsMin() + mesh.boundsMax()) / 2.0f);
        // Multiplying from the left gives how far each axis of the mesh runs along the line of
        // sight. An unturned box 2 deep whose middle is 5 away has a reach of 1 in z, so its
        // nearest corner is at 5 - 1 * 2 / 2 = 4.
        const Vec3 reach = glm::abs(view.eye.forward * glm::mat3(batch.matrix));
        distance = glm::dot(middle - view.eye.position, view.eye.forward) -
                   glm::dot(reach, mesh.boundsMax() - mesh.boundsMin()) / 2;
    }
    const bool isGhost = batch.material->shader().kind == Shader::Kind::Ghost;
    return mesh.LevelWithin((isGhost ? kUnseenErrorOfGhost : kUnseenError) * view.pixel * distance / scale);
}

void Enable(GLenum feature, bool enabled) {
    enabled ? glEnable(feature) : glDisable(feature);
}

}  // namespace

void Painter::Reset() {
    _stats = {};
    _uploads.DropUnused();
    // Colours must come already multiplied by their alpha. A colour with an alpha of 0 is then
    // simply added to what lies below.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
}

void Painter::Prepare(const DrawList& list) {
    // The stream holds one list at a time, so a list must be painted before the next is prepared.
    _uploads.Stream(list);
    _nextIndex = 0;
}

void Painter::PaintTriangles(const DrawList::Batch& batch, const View& view) {
    Program& program = !batch.texture                                     ? _solid
                       : batch.texture->format() == Texture::Format::Rgba ? _textured
                                                                          : _distance;
    program.Use();
    // Depth means nothing to the triangles of a canvas, so it must not clip them either.
    program.Set("viewProjection", Compose(kZero, kNoRotation, {1, 1, view.eye.isFlat ? 0 : 1}) * view.viewProjection);
    _uploads.Bind(batch.texture);
    _uploads.BindStream();
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // Triangles are tested against the meshes but store no depth, so among themselves only their
    // order counts.
    glDepthMask(GL_FALSE);
    Enable(GL_DEPTH_TEST, !view.eye.isFlat && !batch.onTop);
    DrawIndexed(batch.indices.size(), _nextIndex);
    // The next batch's indices follow directly in the stream. Leaving out a batch of triangles
    // would make all later ones draw the wrong indices.
    _nextIndex += batch.indices.size();
}

void Painter::PaintMesh(const DrawList::Batch& batch, const View& view) {
    const Material& material = *batch.material;
    const bool seeThrough = material.IsSeeThrough();
    // A ghost takes its tint from another property, so it branches off before "_Color" is read.
    if (material.shader().kind == Shader::Kind::Ghost) return PaintGhost(batch, view);
    if (material.GetColor("_Color").a <= 0) return;

    // A solid that fades shows only its nearest surface, not the shapes inside it.
    const bool fades = (seeThrough || batch.alpha < 1) && !material.transparent && material.blend == Blend::Alpha;
    // With the nearest depth stored first, the surfaces behind it fail the depth test when the
    // colour is blended.
    if (fades) PaintDepth(batch, view);
    // Blending and depth writes are set only now, because PaintDepth changes both.
    Enable(GL_BLEND, seeThrough || fades);
    glDepthMask(!seeThrough);
    PaintToy(batch, view);
    if (!seeThrough && material.HasProperty("_Outline") && material.GetFloat("_Outline") > 0) PaintOutline(batch, view);
}

// Stores depth without colour, for shadow maps and ahead of blended surfaces. It puts the colour
// mask and the polygon offset back, but leaves blending off and depth writes on.
void Painter::PaintDepth(const DrawList::Batch& batch, const View& view) {
    Begin(_depth, batch, view.viewProjection);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2, 4);  // so that a surface does not hide, or shadow, itself
    DrawWhole(batch, view);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void Painter::CoverScreen() {
    // No vertex array is bound, so the program in use has to place the three corners by itself.
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++_stats.drawCalls;
    ++_stats.triangles;
}

// Leaves the cull face at the back; a pass that wants another must set it afterwards.
void Painter::Begin(Program& program, const DrawList::Batch& batch, const Mat4& viewProjection) {
    program.Use();
    program.Set("model", batch.matrix);
    program.Set("normalMatrix", NormalMatrix(batch.matrix));
    program.Set("viewProjection", viewProjection);
    _uploads.Bind(batch.mesh);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // A mirroring matrix reverses the winding: a scale of (-1, 1, 1) has the determinant -1, and
    // its front faces then run counter-clockwise.
    glFrontFace(glm::determinant(glm::mat3(batch.matrix)) < 0 ? GL_CCW : GL_CW);
}

void Painter::PaintToy(const DrawList::Batch& batch, const View& view) {
    const Material& material = *batch.material;
    const bool unlit = material.shader().kind == Shader::Kind::Unlit;
    const bool receives = batch.options.receiveShadows && view.shadowMap != 0 && !unlit;
    // Receiving shadows comes first, whatever the rim; otherwise a rim of 0 takes the program
    // without one.
    Program& program = receives ? _receiver : material.GetFloat("_Rim") > 0 ? _toy : _matte;
    Begin(program, batch, view.viewProjection);
    program.Set("tint", material.GetColor("_Color") * kWhite.WithAlpha(batch.alpha));
    program.Set("cloth", unlit ? kWhite : material.GetColor("_Cloth"));
    program.Set("emission", Rgb(material.GetColor("_Emission")));
    program.Set("rim", material.GetFloat("_Rim"));
    program.Set("unlit", unlit ? 1.0f : 0.0f);
    program.Set("opaque", material.transparent || material.blend == Blend::Additive ? 0.0f : 1.0f);
    program.Set("coverage", material.blend == Blend::Additive ? 0.0f : 1.0f);
    // With w = 0 this is a direction, the same for the whole flat view; with w = 1 it is the eye's
    // position.
    program.Set("eye", view.eye.isFlat ? Vec4(-view.eye.forward, 0) : Vec4(view.eye.position, 1));
    program.Set("toSun", view.toSun);
    // Worked out once for the batch, from the origin of its matrix, and not for each point of the
    // surface.
    program.Set("halfway", Normalized(view.toSun + view.eye.DirectionFrom(Vec3(batch.matrix[3]))));
    program.Set("sunlight", view.sunlight);
    program.Set("shade", view.shade);
    program.Set("toShadowMap", view.toShadowMap);
    if (receives) glBindTexture(GL_TEXTURE_2D, view.shadowMap);
    DrawWhole(batch, view);
}

// The far side of a slightly swollen copy shows around the mesh.
void Painter::PaintOutline(const DrawList::Batch& batch, const View& view) {
    // The mean scale: stretching by (1, 1, 8) has the determinant 8 and counts as 2. The sign is
    // dropped, so mirrored meshes keep a positive width.
    const float scale = std::cbrt(std::abs(glm::determinant(glm::mat3(batch.matrix))));
    const Mesh::Level& level = LevelFor(batch, view);
    if (scale == 0 || level.outlined == 0) return;
    Begin(_ink, batch, view.viewProjection);
    _ink.Set("width", batch.material->GetFloat("_Outline") * scale);
    _ink.Set("widthLimits", kOutlineLimits * view.height);
    // The colour is multiplied by the alpha too, as the blending expects.
    _ink.Set("ink", Vec4(Rgb(batch.material->GetColor("_OutlineColor")), 1) * batch.alpha);
    // Must follow Begin, which culls the back.
    glCullFace(GL_FRONT);
    DrawIndexed(level.outlined, level.first);
}

void Painter::PaintGhost(const DrawList::Batch& batch, const View& view) {
    const Material& material = *batch.material;
    const Color tint = material.GetColor("_MainTexColor") * kWhite.WithAlpha(batch.alpha);
    // Comes before the depth pass, or an unseen ghost would still hide what is painted after it.
    if (tint.a <= 0 || material.GetFloat("_IsPlay") <= 0) return;
    PaintDepth(batch, view);
    Begin(_ghost, batch, view.viewProjection);
    _ghost.Set("right", view.eye.right);
    _ghost.Set("up", view.eye.up);
    _ghost.Set("tint", tint);
    _ghost.Set("gain", material.GetFloat("_MainTexMultiply"));
    _uploads.Bind(material.GetTexture("_MainTex"));
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    DrawWhole(batch, view);
}

void Painter::DrawWhole(const DrawList::Batch& batch, const View& view) {
    const Mesh::Level& level = LevelFor(batch, view);
    DrawIndexed(level.count, level.first);
}

void Painter::DrawIndexed(size_t count, size_t first) {
    // The last argument is an offset in bytes into the bound index buffer: index 300 lies at 1200.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first * sizeof(uint32_t)));
    ++_stats.drawCalls;
    _stats.triangles += static_cast<int>(count / 3);
}
