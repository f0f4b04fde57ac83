/*
 * Advances the node's particle system by real elapsed time while the time scale is practically
 * zero, and leaves it alone otherwise.
 */
#include "framework/ui/RealTimeParticle.h"

#include "engine/core/Time.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/scene/Node.h"

namespace {

constexpr float kPausedBelow = 1e-6f;

}  // namespace

void RealTimeParticle::OnUpdate() {
    // Measured before the pause check, so the first paused frame doesn't also count the unpaused
    // time before it.
    const double elapsed = Time::realNow() - std::exchange(_timeAtLastFrame, Time::realNow());
    if (std::abs(Time::scale()) >= kPausedBelow) return;
    ParticleSystem& particles = *node().Get<ParticleSystem>();
    particles.Simulate(static_cast<float>(elapsed), ParticleSystem::Scope::Alone);
    if (!particles.IsPlaying()) particles.Play();
}
