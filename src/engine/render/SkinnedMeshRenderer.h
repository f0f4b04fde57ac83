#pragma once

#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

// A mesh that bends with bones: the nodes that its shapes name, found below its own node's parent. The pose that
// they have when it wakes is the one that the shapes were written for. It is a MeshRenderer too, so a search for
// rigid meshes has to leave it out.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    // The present pose as a rigid mesh, in the space of this node.
    MeshPtr Bake() override;

    void Draw(DrawList& list) override;

private:
    struct Bone {
        Ref<Node> node;
        Mat4 restInverse{1};
    };
    struct Influence {
        uint16_t bone = 0;
        uint16_t nextBone = 0;
        float nextShare = 0;
    };

    void OnWake() override;

    void BindBones();
    uint16_t AddBone(const std::string& name);
    void Weigh(const BoneSpan& span);
    Node& rig() const;
    Mat4 PoseOf(const Node& bone) const;

    MeshPtr _boundMesh;
    std::vector<Bone> _bones;  // the first is this node, for shapes that name none
    std::vector<Influence> _influences;
};
