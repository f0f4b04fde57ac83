#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

class Material;
class MeshRenderer;

// Leaves fading copies of a figure behind while it dashes.
class GhostEffect final : public Component {
public:
    static void Describe(TypeBuilder<GhostEffect>& type);

    bool IsRunning = false;
    float rate = 0.3f;                         // seconds between bursts
    std::shared_ptr<Material> EffectMaterial;  // for the copies of rigid meshes

    // One burst: a copy of each mesh that was on the figure at its start, and is shown now.
    void Plays();

private:
    void OnStart() override;
    void OnUpdate() override;

    std::vector<Ref<MeshRenderer>> _meshes;
    float timer = 0;
};
