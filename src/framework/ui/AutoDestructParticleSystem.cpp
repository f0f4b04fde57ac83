/*
 * Spawns an effect from its template, gives it this component, and lets a routine watch its
 * particle system until the node can be destroyed. Disabling the component stops the routine, and
 * enabling it starts a fresh wait.
 */
#include "framework/ui/AutoDestructParticleSystem.h"

#include "engine/motion/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "framework/util/BriskUtils.h"

namespace {

constexpr float kCheckInterval = 0.5f;

}  // namespace

Ref<ParticleSystem> AutoDestructParticleSystem::Generate(std::string_view particlepath, Vec3 positionInWorld) {
    Node& effect = Spawn(particlepath, nullptr);
    // Has to follow Spawn, whose transform reset would otherwise wipe the position.
    effect.SetPosition(positionInWorld);
    return effect.Get<ParticleSystem>();
}

Ref<ParticleSystem> AutoDestructParticleSystem::Generate(Ref<Node> parent, std::string_view particlepath,
                                                         bool justOne) {
    const Layer layer = parent->layer();
    if (justOne) parent->DetachChildren();
    Node& effect = Spawn(particlepath, parent);
    effect.SetLayer(layer);
    return effect.Get<ParticleSystem>();
}

Node& AutoDestructParticleSystem::Spawn(std::string_view path, Ref<Node> parent) {
    Node& effect = Instantiate(path, parent);
    BriskUtils::ResetTransform(effect);
    effect.GetOrAdd<AutoDestructParticleSystem>();
    return effect;
}

Routine AutoDestructParticleSystem::RemoveWhenDone() {
    const Ref<ParticleSystem> particles = node().Get<ParticleSystem>();
    // Waits before the first check, so an effect gets half a second to start playing. One that
    // ends after 1.2 seconds is noticed at 1.5. A node without a particle system goes at the first
    // check.
    do co_await Seconds{kCheckInterval};
    while (particles && particles->IsPlaying());
    DestroyCall();
    node().Destroy();
}
