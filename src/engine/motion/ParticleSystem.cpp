/*
 * Runs the life of particles, from birth to removal. Play only arms a system; time reaches it
 * through StepAll, or through Simulate by hand, and both go by way of Step to Advance. Advance
 * moves and removes the old particles first, then walks through the cycles that the step covers
 * and has bursts and rates emit new ones, each already aged to the end of the step. The clock, the
 * owed fraction and the last origin carry over between steps, so that results hardly depend on how
 * time is cut up.
 */
#include "engine/motion/ParticleSystem.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/render/TrailRenderer.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Roster.h"

namespace {

// Lets a rate that has earned a whole number of particles emit the last of them, whatever the frame times sum to.
constexpr double kRoundingSlack = 1e-3;
// Above zero, because a looping cycle of no length would use up no time and Advance would never
// leave its loop.
constexpr float kShortestDuration = 0.01f;
constexpr float kLongestCatchUp = 60;  // seconds
// Radians around the axis from one particle to the next, which spreads even a small burst to all sides.
constexpr float kGoldenAngle = 2.39996f;
constexpr float kTurnJitter = 0.12f;

Roster<ParticleSystem> sRunning;
// Apart from the game's random numbers, so that no effect changes the course of a match.
RandomSource sSeeds;

template <class F>
void VisitTree(const Node& node, F& visit) {
    if (const auto system = node.Get<ParticleSystem>()) visit(*system);
    for (const Node* child : node.children()) VisitTree(*child, visit);
}

}  // namespace

Spread ValueFormat<Spread>::Parse(std::string_view text) {
    const Vec2 bounds = ValueFormat<Vec2>::Parse(text);
    return {bounds.x, bounds.y};
}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    type.Extends<Drawable>();
    type.Setter<float>(
        "duration", [](ParticleSystem& self, float seconds) { self._duration = std::max(seconds, kShortestDuration); });
    type.Field("delay", &ParticleSystem::_delay);
    type.Field("loop", &ParticleSystem::_loop);
    type.Field("autoPlay", &ParticleSystem::_autoPlay);
    type.Field("prewarm", &ParticleSystem::_prewarm);
    type.Field("burst", &ParticleSystem::_burst);
    type.Field("rate", &ParticleSystem::_rate);
    type.Field("ratePerUnit", &ParticleSystem::_ratePerUnit);
    type.Field("maxShownRate", &ParticleSystem::_maxShownRate);
    type.Field("maxParticles", &ParticleSystem::_maxParticles);

    type.Choice("space", &ParticleSystem::_space, {"local", "world"});
    type.Choice("shape", &ParticleSystem::_shape, {"sphere", "circle", "cone", "box"});
    type.Field("offset", &ParticleSystem::_offset);
    // Kept as a rotation, so that Emit can work around +z and turn the result.
    type.Setter<Vec3>("axis", [](ParticleSystem& self, Vec3 axis) { self._aim = LookRotation(axis); });
    type.Field("box", &ParticleSystem::_box);
    type.Field("cone", &ParticleSystem::_coneAngle);
    type.Field("radius", &ParticleSystem::_radius);
    type.Field("life", &ParticleSystem::_life);
    type.Field("speed", &ParticleSystem::_speed);
    type.Field("size", &ParticleSystem::_size);
    type.Field("angle", &ParticleSystem::_angle);
    type.Field("spin", &ParticleSystem::_spin);
    type.Field("colors", &ParticleSystem::_colors);

    type.Field("gravity", &ParticleSystem::_gravity);
    type.Field("drag", &ParticleSystem::_drag);
    type.Field("swirl", &ParticleSystem::_swirl);

    type.Field("sprite", &ParticleSystem::_sprite);
    type.Choice("blend", &ParticleSystem::_blend, {"alpha", "additive"});
    type.Choice("facing", &ParticleSystem::_facing, {"viewer", "flat", "motion"});
    type.Field("stretch", &ParticleSystem::_stretch);
    type.Field("flutter", &ParticleSystem::_flutter);
    type.Field("sizeOverLife", &ParticleSystem::_sizeOverLife);
    type.Field("alphaOverLife", &ParticleSystem::_alphaOverLife);
    type.Field("colorOverLife", &ParticleSystem::_colorOverLife);
}

template <class F>
void ParticleSystem::ForEachIn(Scope scope, F visit) {
    if (scope == Scope::Alone) {
        visit(*this);
    } else {
        VisitTree(node(), visit);
    }
}

void ParticleSystem::Play(Scope scope) {
    ForEachIn(scope, [](ParticleSystem& system) {
        if (!system.running()) return;
        system._playing = true;
        // A system that still emits keeps its clock, so repeated calls do not hold it at its
        // beginning.
        if (system._emitting) return;
        system.SetEmitting(true);
        system._begun = false;
        system._burstIsDue = true;
        system._clock = -system._delay;
        system._owed = 0;
    });
}

void ParticleSystem::Stop(Scope scope) {
    ForEachIn(scope, [](ParticleSystem& system) {
        system._playing = false;
        system.SetEmitting(false);
    });
}

bool ParticleSystem::IsPlaying() const {
    // A system that does not loop runs out without a Stop and leaves _playing set, so the
    // particles must be asked too.
    return _playing && IsAlive();
}

bool ParticleSystem::IsAlive(Scope scope) const {
    bool alive = false;
    auto ask = [&](const ParticleSystem& system) { alive |= system._emitting || !system._particles.empty(); };
    ask(*this);
    if (!alive && scope == Scope::WithChildren) VisitTree(node(), ask);
    return alive;
}

void ParticleSystem::Simulate(float seconds, Scope scope) {
    ForEachIn(scope, [&](ParticleSystem& system) { system.Step(std::min(seconds, kLongestCatchUp)); });
}

void ParticleSystem::StepAll(float seconds) {
    sRunning.ForEach([&](ParticleSystem& system) { system.Step(seconds); });
}

void ParticleSystem::OnEnable() {
    sRunning.Add(this);
    // A stream and a first direction of its own, so that equal effects enabled together do not
    // look alike.
    _random = RandomSource(sSeeds.Next());
    _turn = _random.Between(0, 2 * kPi);
    SetEmitting(false);
    if (_autoPlay) Play(Scope::Alone);
}

void ParticleSystem::OnDisable() {
    sRunning.Remove(this);
    Stop(Scope::Alone);
    _particles.clear();
}

// Every change of _emitting goes through here, or a trail on the same node would fall out of step
// with it.
void ParticleSystem::SetEmitting(bool emitting) {
    _emitting = emitting;
    if (const auto trail = node().Get<TrailRenderer>()) trail->emitting = emitting;
}

// Nothing is emitted before the first step, so whoever spawns an effect can still place it and set it up.
void ParticleSystem::Step(float seconds) {
    // A step without time must not count as the first, which fixes the origin.
    if (!(seconds > 0)) return;
    if (_emitting && !_begun) {
        _begun = true;
        _lastOrigin = node().position();
        // With a delay of 0.5 and a duration of 2 this runs 2.5 seconds: the delay, then one full
        // cycle. A system that does not loop has then finished emitting.
        if (_prewarm) Advance(_delay + _duration);
    }
    Advance(seconds);
}

void ParticleSystem::Advance(float seconds) {
    // Before any emission, since Emit moves each new particle by its own age and a second move
    // here would age it twice.
    for (Particle& particle : _particles) Move(particle, seconds);
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!_emitting) return;

    const Vec3 origin = node().position(), start = std::exchange(_lastOrigin, origin);
    // `left` is the time still to go in this step: all of it gives the old origin, 0 the new one.
    const auto originAt = [&](float left) { return Lerp(origin, start, left / seconds); };
    // The part of the step that the delay still takes: a clock of -0.3 in a step of 0.5 leaves 0.2
    // to emit in.
    const float wait = std::clamp(-_clock, 0.0f, seconds);
    _clock += wait;
    // One round for each cycle touched. With duration 1, clock 0.9 and a step of 0.3, the first
    // round spans 0.1 and ends the cycle; if it loops, the second emits the burst at age 0.2 and
    // leaves the clock at 0.2.
    for (float left = seconds - wait; left > 0 && _emitting;) {
        if (std::exchange(_burstIsDue, false)) {
            for (int i = 0; i < _burst; ++i) Emit(left, originAt(left));
        }
        const bool endsCycle = left >= _duration - _clock;
        const float span = endsCycle ? std::max(_duration - _clock, 0.0f) : left;
        EmitOver(span, left - span, originAt(left), originAt(left - span));
        left -= span;
        _clock = endsCycle ? 0 : _clock + span;
        _burstIsDue = endsCycle;
        if (endsCycle && !_loop) SetEmitting(false);
    }
}

// Each particle is born when and where it fell due, so a fast emitter leaves an even line at any frame rate.
void ParticleSystem::EmitOver(float seconds, float ageAtEnd, Vec3 from, Vec3 to) {
    const double earned = static_cast<double>(_rate) * seconds + _ratePerUnit * glm::distance(from, to);
    if (!(earned > 0)) return;
    // At rate 30 and 60 steps a second each step earns 0.5: the first emits nothing and owes 0.5,
    // the second emits one and owes 0.
    const int due = TruncateToInt(_owed + earned + kRoundingSlack);
    // When more fall due than the maximum, the earliest are skipped: 500 due with room for 200
    // starts at 300.
    for (int i = std::max(due - _maxParticles, 0); i < due; ++i) {
        // Particle i falls due once i + 1 - _owed has been earned. The slack can push that just
        // past the end, hence the clamp.
        const float share = Clamp01(static_cast<float>((i + 1 - _owed) / earned));
        Emit(ageAtEnd + seconds * (1 - share), Lerp(from, to, share));
    }
    _owed += earned - due;
}

void ParticleSystem::Emit(float age, Vec3 origin) {
    // At the limit a particle is dropped, not put off: EmitOver counts it as emitted all the same.
    if (std::ssize(_particles) >= _maxParticles) return;
    _turn = std::fmod(_turn + kGoldenAngle + _random.Between(-kTurnJitter, kTurnJitter), 2 * kPi);
    const Vec3 outward = _aim * Vec3(std::cos(_turn), std::sin(_turn), 0);
    // Even in the cosine of its angle from the axis is even over the sphere.
    float along = 0;
    if (_shape != Shape::Circle) {
        // A cone angle of 60 gives 0.5 to 1. A box takes its directions from the cone angle too,
        // so at 0 all fly straight along the axis.
        along = _random.Between(_shape == Shape::Sphere ? -1 : std::cos(_coneAngle * kDegToRad), 1);
    }
    const Vec3 direction = outward * std::sqrt(1 - along * along) + _aim * kForward * along;

    Particle particle{};
    // A cone starts its particles on a disc across the axis, the other shapes along their
    // direction of flight.
    particle.position = _offset + (_shape == Shape::Cone ? outward : direction) * Pick(_radius);
    if (_shape == Shape::Box) {
        for (int axis = 0; axis < 3; ++axis) particle.position[axis] += _box[axis] * _random.Between(-0.5f, 0.5f);
    }
    particle.velocity = direction * Pick(_speed);
    particle.lifetime = Pick(_life);
    particle.size = Pick(_size);
    if (_maxShownRate > 0 && _rate > _maxShownRate) {
        // With a rate of 100 and 25 to show, each adds 0.25, so every fourth keeps its size. The
        // rest live on at size 0 and count towards the maximum.
        _shownOwed += _maxShownRate / _rate;
        if (_shownOwed < 1) particle.size = 0;
        _shownOwed -= std::floor(_shownOwed);
    }
    particle.angle = Pick(_angle);
    particle.spin = Pick(_spin);
    if (!_colors.empty()) particle.color = _colors[_random.Next() % _colors.size()];
    if (_space == Space::World) {
        particle.position = origin + node().rotation() * (particle.position * node().localScale());
        particle.velocity = node().rotation() * (particle.velocity * node().localScale());
    }
    // Its whole life fell within this step, as can happen in a prewarm or a long Simulate.
    if (age >= particle.lifetime) return;
    Move(particle, age);
    _particles.push_back(particle);
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    particle.age += seconds;
    particle.angle += particle.spin * seconds;
    const Vec3 before = particle.velocity;
    // Dividing by the drag, rather than subtracting it, cannot reverse the velocity however long
    // the step: drag 2 over 0.5 seconds halves it.
    particle.velocity = (before + _gravity * seconds) / (1 + _drag * seconds);
    // The mean of both velocities is exact under gravity alone: from rest, gravity -10 gives -5
    // after one second, in one step or many.
    particle.position += (before + particle.velocity) * (seconds / 2);
    if (_swirl == 0) return;
    const Quat turn = AroundAxis(_swirl * seconds, _aim * kForward);
    particle.position = _offset + turn * (particle.position - _offset);
    particle.velocity = turn * particle.velocity;
}
