/*
 * Bends a copy of the mesh on the CPU each time it is baked or drawn. BindBones records every
 * bone's rest pose and gives each vertex up to two bones. Bake then moves the vertices by how far
 * those bones have left their rest poses. Poses are all taken relative to the rig, so moving the
 * whole rig bends nothing.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <stdexcept>

#include "engine/scene/Node.h"

namespace {

// Built from local transforms, so that it holds while something above `root` is scaled to nothing.
Mat4 MatrixWithin(const Node& root, const Node& node) {
    if (&node == &root) return Mat4(1);
    const Mat4 local = Compose(node.localPosition(), node.localRotation(), node.localScale());
    return node.parent() ? MatrixWithin(root, *node.parent()) * local : local;
}

}  // namespace

void SkinnedMeshRenderer::OnWake() {
    BindBones();
}

Node& SkinnedMeshRenderer::rig() const {
    return node().parent() ? *node().parent() : node();
}

Mat4 SkinnedMeshRenderer::PoseOf(const Node& bone) const {
    return InverseAffine(MatrixWithin(rig(), node())) * MatrixWithin(rig(), bone);
}

void SkinnedMeshRenderer::BindBones() {
    // Bake calls this too, so a mesh set after waking is bound at the next bake, with the pose of
    // that moment as its rest.
    if (_boundMesh == mesh()) return;
    _boundMesh = mesh();
    if (!_boundMesh) return;
    // Bone 0 keeps the identity as its inverse, since this node's pose in its own space is the
    // identity. Vertices outside every span have a default influence and so stay with it.
    _bones = {{node()}};
    _influences.assign(_boundMesh->vertices().size(), {});
    for (const BoneSpan& span : _boundMesh->boneSpans()) Weigh(span);
}

uint16_t SkinnedMeshRenderer::AddBone(const std::string& name) {
    const Ref<Node> bone = rig().FindBelow(name);
    if (!bone) throw std::runtime_error("\"" + rig().name() + "\" has no bone \"" + name + "\"");
    // A bone named by several spans is stored once, and its rest pose is taken when it is first
    // met.
    const auto index = static_cast<size_t>(std::ranges::find(_bones, bone, &Bone::node) - _bones.begin());
    if (index == _bones.size()) _bones.push_back({bone, InverseAffine(PoseOf(*bone))});
    return static_cast<uint16_t>(index);
}

void SkinnedMeshRenderer::Weigh(const BoneSpan& span) {
    std::vector<uint16_t> chain;
    std::vector<Vec3> joints;
    for (const std::string& name : span.chain) {
        chain.push_back(AddBone(name));
        // Column 3 of the pose is the joint's position in the space of this node, the same as the
        // vertices'.
        joints.emplace_back(PoseOf(*_bones[chain.back()].node)[3]);
    }
    for (uint32_t vertex = span.first; vertex < span.first + span.count; ++vertex) {
        const Vec3 position = _boundMesh->vertices()[vertex].position;
        Influence& influence = _influences[vertex] = {chain[0], chain[0], 0};
        // One bone hands over to the next at the plane through their joint that lies square to the first.
        for (size_t i = 1; i < chain.size(); ++i) {
            const float beyond = glm::dot(position - joints[i], Normalized(joints[i] - joints[i - 1]));
            // With a blend of 0.1, a vertex 0.1 before the joint has share 0, one on the plane
            // 0.5, and one 0.1 past it 1.
            influence = {chain[i - 1], chain[i], glm::smoothstep(-span.blend, span.blend, beyond)};
            // A full share means the vertex lies past this joint, so the next one is tried. After
            // the last joint it stays wholly with the last bone.
            if (influence.nextShare < 1) break;
        }
    }
}

MeshPtr SkinnedMeshRenderer::Bake() {
    BindBones();
    if (!_boundMesh) return nullptr;
    std::vector<Mat4> moves;
    // Undoes the rest pose, then applies the present one. A bone whose node is gone leaves its
    // vertices at rest.
    for (const Bone& bone : _bones) moves.push_back(bone.node ? PoseOf(*bone.node) * bone.restInverse : Mat4(1));

    std::vector<MeshVertex> vertices = _boundMesh->vertices();
    for (size_t i = 0; i < vertices.size(); ++i) {
        const auto [bone, nextBone, share] = _influences[i];
        const Mat4 move = share > 0 ? moves[bone] * (1 - share) + moves[nextBone] * share : moves[bone];
        vertices[i].position = TransformPoint(move, vertices[i].position);
        vertices[i].normal = Normalized(glm::mat3(move) * vertices[i].normal);
    }
    return _boundMesh->Reshaped(std::move(vertices));
}

void SkinnedMeshRenderer::Draw(DrawList& list) {
    DrawMesh(list, Bake());
}
