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
    _particles = node().Get<ParticleSystem>();
}

Vec3 ParticleSystemTarget::ConvertToTargetPosition() const {
    const bool inWorld = _particles->space() == ParticleSystem::Space::World;
    return (inWorld ? Target->position() : node().ToLocal(Target->position())) * node().worldScale();
}

// This goes on past the effect's end, which is the moment at which its last particle arrives.
void ParticleSystemTarget::OnUpdate() {
    if (!Target) return;
    if (_nextArrival) *_nextArrival -= Time::delta();

    const Vec3 goal = ConvertToTargetPosition();
    for (Particle& particle : _particles->particles()) {
        particle.position = Lerp(particle.position, goal, std::pow(particle.age, SpeedSmoothness) * Speed);
        const float left = particle.remainingLifetime();
        _nextArrival = std::min(_nextArrival.value_or(left), left);
    }
    if (needFinishSound && _nextArrival && *_nextArrival <= 0) PlayFinishSound();
}

void ParticleSystemTarget::PlayFinishSound() {
    if (!VexaUtils::CanClick("playSound", kLeastSoundGap)) return;
    _nextArrival.reset();
    SampleSound2D::PlayEffect(finishSoundId);
    const auto application = VexaApplication::current();
    if (needFinishVibrate && application) {
        application->TapticImpact(_vibrateCount++ % 2 == 0 ? TapticImpactType::Heavy : TapticImpactType::Light);
    }
}
