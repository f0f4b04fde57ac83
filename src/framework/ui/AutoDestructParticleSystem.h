#pragma once

#include <string_view>

#include "engine/scene/Node.h"
#include "framework/util/Delegates.h"

class ParticleSystem;

// Spawns particle effects from their templates, and destroys each within half a second of its end.
class AutoDestructParticleSystem final : public Component {
public:
    // Both give the particle system on the effect's own node, which is left unscaled and unturned.
    static Ref<ParticleSystem> Generate(std::string_view particlepath, Vec3 positionInWorld);
    // With `justOne`, all that is below the parent first becomes a root.
    static Ref<ParticleSystem> Generate(Ref<Node> parent, std::string_view particlepath, bool justOne = false);

    // Raised just before the effect destroys itself.
    ED_Void DestroyCall;

private:
    static Node& Spawn(std::string_view path, Ref<Node> parent);

    void OnEnable() override { StartRoutine(RemoveWhenDone()); }
    void OnDisable() override { StopRoutines(); }

    Routine RemoveWhenDone();
};
