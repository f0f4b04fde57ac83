/*
 * Moves each live particle toward the target every frame and keeps a countdown to the soonest end
 * of a particle's life. When the countdown runs out, PlayFinishSound plays the arrival sound, with
 * a vibration if wanted, and clears it so that the next frame starts over from the particles left.
 */
#include "framework/ui/ParticleSystemTarget.h"

#include "engine/core/Time.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/scene/Registry.h"
#include "framework/sdk/VexaApplication.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/util/VexaUtils.h"

namespace {

constexpr float kLeastSoundGap = 0.05f;

}  // namespace

void ParticleSystemTarget::Describe(TypeBuilder<ParticleSystemTarget>& type) {
    type.Field("Speed", &ParticleSystemTarget::Speed);
    type.Field("SpeedSmoothness", &ParticleSystemTarget::SpeedSmoothness);
    type.Field("Target", &ParticleSystemTarget::Target);
    type.Field("needFinishSound", &ParticleSystemTarget::needFinishSound);
    type.Field("needFinishVibrate", &ParticleSystemTarget::needFinishVibrate);
    type.Field("finishSoundId", &ParticleSystemTarget::finishSoundId);
}

void ParticleSystemTarget::OnWake() {
    currentParticleSystem = node().Get<ParticleSystem>();
}

Vec3 ParticleSystemTarget::ConvertToTargetPosition() const {
    const bool inWorld = currentParticleSystem->space() == ParticleSystem::Space::World;
    return (inWorld ? Target->position() : node().ToLocal(Target->position())) * node().worldScale();
}

// This goes on past the effect's end, which is the moment at which its last particle arrives.
void ParticleSystemTarget::OnUpdate() {
    if (!Target) return;
    if (finishSoundPlayTime) *finishSoundPlayTime -= Time::delta();

    const Vec3 goal = ConvertToTargetPosition();
    for (Particle& particle : currentParticleSystem->particles()) {
        // The share is taken of the remaining way: at age 0.5 with SpeedSmoothness 2 and Speed 1
        // it is 0.25, so a particle 8 away moves 2.
        particle.position = Lerp(particle.position, goal, std::pow(particle.age, SpeedSmoothness) * Speed);
        const float left = particle.remainingLifetime();
        // Particles with 0.8 and 0.3 seconds left give 0.3. Once they are gone, the countdown
        // above still carries the value to zero.
        finishSoundPlayTime = std::min(finishSoundPlayTime.value_or(left), left);
    }
    if (needFinishSound && finishSoundPlayTime && *finishSoundPlayTime <= 0) PlayFinishSound();
}

void ParticleSystemTarget::PlayFinishSound() {
    // A refusal leaves the countdown in place, so OnUpdate tries again in the next frame and the
    // sound is late, not lost.
    if (!VexaUtils::CanClick("playSound", kLeastSoundGap)) return;
    finishSoundPlayTime.reset();
    SampleSound2D::PlayEffect(finishSoundId);
    const auto application = VexaApplication::current();
    if (needFinishVibrate && application) {
        // Alternates from one vibration to the next, starting with the heavy one.
        application->TapticImpact(vibrateCount++ % 2 == 0 ? TapticImpactType::Heavy : TapticImpactType::Light);
    }
}
