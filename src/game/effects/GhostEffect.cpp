/*
 * Gathers time while IsRunning is set, and lets off a burst when more than rate seconds have
 * passed. A burst bakes the visible meshes found at the start, and puts each into a ghost node
 * from the pool, or a new one if the pool has none. GhostItem then fades the ghost and returns it
 * to that pool.
 */
#include "game/effects/GhostEffect.h"

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "framework/util/ObjPool.h"
#include "game/effects/GhostItem.h"

namespace {

// So that a dash begins with a burst.
constexpr float kIdleTimer = 0.3f;

}  // namespace

void GhostEffect::Describe(TypeBuilder<GhostEffect>& type) {
    type.Field("rate", &GhostEffect::rate);
    type.Field("EffectMaterial", &GhostEffect::EffectMaterial);
}

void GhostEffect::OnStart() {
    _meshes = node().GetAllBelow<MeshRenderer>();
}

void GhostEffect::OnUpdate() {
    if (!IsRunning) {
        timer = kIdleTimer;
    } else if ((timer += Time::delta()) > rate) {
        timer = 0;
        Plays();
    }
}

void GhostEffect::Plays() {
    for (const auto& source : _meshes) {
        if (!source || !source->running() || !source->mesh()) continue;
        MeshPtr mesh = source->Bake();

        Ref<Node> ghost = ObjPool::Instance()->TackOut(GhostItem::kPoolName);
        if (!ghost) {
            ghost = Scene::Get().Create("Ghost");
            // Bake handing back the source's own mesh is what marks it as rigid; a skinned copy
            // keeps its source's material.
            const bool isRigid = mesh == source->mesh();
            ghost->Add<MeshRenderer>().SetMaterial(isRigid && EffectMaterial ? EffectMaterial
                                                                             : source->sharedMaterial());
            // Added after the renderer, because GhostItem::OnEnable reads it.
            ghost->Add<GhostItem>();
        }
        ghost->SetActive(true);
        ghost->Get<MeshRenderer>()->SetMesh(std::move(mesh));
        ghost->SetPosition(source->node().position());
        ghost->SetRotation(source->node().rotation());
        ghost->SetLocalScale(source->node().worldScale());
    }
}
