#pragma once

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/RandomSource.h"
#include "engine/motion/Particle.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/scene/ValueFormat.h"

class Sprite;
struct Viewpoint;

// Bounds between which each particle draws a value of its own. One number stands for both.
struct Spread {
    float min = 0, max = 0;
};
DECLARE_VALUE_FORMAT(Spread);

// Emits, moves and draws sprites, in the court or below a canvas (docs/particles.md). An effect is one system with its
// children, the systems below its node.
class ParticleSystem final : public Drawable {
public:
    enum class Space { Local, World };
    enum class Scope { Alone, WithChildren };

    static void Describe(TypeBuilder<ParticleSystem>& type);

    // Starts from the beginning unless it is emitting already. Live particles stay.
    void Play(Scope scope = Scope::WithChildren);
    // Ends the emission. Live particles live on.
    void Stop(Scope scope = Scope::WithChildren);
    // Played, not stopped since, and alive with its children.
    bool IsPlaying() const;
    // Has particles, or is still to emit some.
    bool IsAlive(Scope scope = Scope::WithChildren) const;
    // Steps it by hand, whatever the time scale.
    void Simulate(float seconds, Scope scope = Scope::WithChildren);

    // Oldest first, to read and to change in place. Good until the next step.
    std::span<Particle> particles() { return _particles; }
    Space space() const { return _space; }

    void SetMaxParticles(int count) { _maxParticles = count; }
    void SetRate(float perSecond) { _rate = perSecond; }
    // Its first step then begins with one whole duration gone by.
    void SetPrewarm(bool prewarm) { _prewarm = prewarm; }

    void Draw(DrawList& list) override;

private:
    friend class Engine;

    enum class Shape { Sphere, Circle, Cone, Box };
    enum class Facing { Viewer, Flat, Motion };

    static void StepAll(float seconds);

    void OnEnable() override;
    void OnDisable() override;

    template <class F>
    void ForEachIn(Scope scope, F visit);
    void SetEmitting(bool emitting);
    void Step(float seconds);
    void Advance(float seconds);
    void EmitOver(float seconds, float ageAtEnd, Vec3 from, Vec3 to);
    void Move(Particle& particle, float seconds) const;
    void Emit(float age, Vec3 origin);
    float Pick(Spread spread) { return _random.Between(spread.min, spread.max); }
    // The world directions of a particle's width and height.
    std::pair<Vec3, Vec3> AxesOf(float angle, Vec3 center, Vec3 velocity, const Viewpoint& eye) const;

    // When and how many
    float _duration = 1, _delay = 0;
    bool _loop = false, _autoPlay = true, _prewarm = false;
    int _burst = 0, _maxParticles = 200;
    float _rate = 0, _ratePerUnit = 0, _maxShownRate = 0;

    // Where and how they start
    Space _space = Space::Local;
    Shape _shape = Shape::Sphere;
    Vec3 _offset = kZero, _box = kZero;
    Quat _aim = LookRotation(kUp);  // turns +z to the axis
    float _coneAngle = 0;
    Spread _radius, _life{1, 1}, _speed, _size{1, 1}, _angle, _spin;
    std::vector<Color> _colors;

    // How they move
    Vec3 _gravity = kZero;
    float _drag = 0, _swirl = 0;

    // How they look
    std::shared_ptr<const Sprite> _sprite;
    Facing _facing = Facing::Viewer;
    Blend _blend = Blend::Alpha;
    float _stretch = 0, _flutter = 0;
    std::vector<float> _sizeOverLife, _alphaOverLife;
    std::vector<Color> _colorOverLife;

    std::vector<Particle> _particles;
    RandomSource _random;
    bool _playing = false, _emitting = false, _begun = false;
    float _clock = 0;  // seconds into the present cycle; below zero during the delay
    bool _burstIsDue = false;
    double _owed = 0;      // the fraction of a particle that the rates have earned
    float _shownOwed = 0;  // likewise, of one that shows
    float _turn = 0;       // radians around the axis, of the last particle
    Vec3 _lastOrigin = kZero;
};
