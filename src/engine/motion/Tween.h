#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/motion/Ease.h"
#include "engine/scene/Node.h"

enum class Axis { X, Y, Z };

// What a group of tweens is stopped by: a name, or an object.
class TweenId {
public:
    TweenId() = default;
    TweenId(const char* name) : _value(std::string(name)) {}
    TweenId(const Object& object) : _value(object.id()) {}

    bool operator==(const TweenId&) const = default;

private:
    std::variant<std::monostate, std::string, ObjectId> _value;
};

// A handle to a change over time, which runs from the moment it is made whether or not the handle is kept:
//
//     Tween::Fade(*group, 0, 0.3f).SetEase(Ease::Linear).OnComplete(Bind(this, &Panel::Close));
//     Tween::Sequence(this).ThenWait(1).Then(Tween::Scale(node(), 1.5f, 0.2f)).With(Tween::Fade(*text, 0, 0.2f));
//
// It runs on game time, eases out-quad, takes its start value when it begins to move, and ends silently with its
// owner, which is the thing it changes unless one is given. Once it has ended, the handle does nothing.
class Tween {
public:
    // Incremental loops each go on from where the last one ended.
    enum class Loop { Restart, Incremental };
    static constexpr int kForever = -1;

    Tween() = default;

    // --- Values: float, int (rounded), vectors and Color. `set` and `get` never run after the owner.

    template <class V, class Set>
    static Tween Value(Ref<Object> owner, std::type_identity_t<V> from, V to, float duration, Set set) {
        const auto get = [from] { return from; };
        return To(owner, get, set, to, duration);
    }
    template <class Get, class Set>
    static Tween To(Ref<Object> owner, Get get, Set set, std::decay_t<std::invoke_result_t<Get>> to, float duration) {
        return Start(owner, duration, [get, set, to]() -> Writer {
            return [set, from = get(), to](float progress) { set(Between(from, to, progress)); };
        });
    }
    // Through a getter and a setter: Tween::To(*bar, &Image::fill, &Image::SetFill, 1, 0.5f).
    template <std::derived_from<Object> T, class Get, class Set>
    static Tween To(T& target, Get get, Set set, std::decay_t<std::invoke_result_t<Get, T&>> to, float duration) {
        const auto read = [&target, get] { return std::invoke(get, target); };
        const auto write = [&target, set](auto value) { std::invoke(set, target, value); };
        return To(target, read, write, to, duration);
    }

    // Of anything with color() and SetColor().
    template <class T>
    static Tween Tint(T& target, Color to, float duration) {
        return To(target, &T::color, &T::SetColor, to, duration);
    }
    // Of anything with opacity() and SetOpacity(), or else with a `color` field.
    template <class T>
    static Tween Fade(T& target, float to, float duration) {
        if constexpr (requires { target.opacity(); }) {
            return To(target, &T::opacity, &T::SetOpacity, to, duration);
        } else {
            const auto get = [](T& faded) { return faded.color.a; };
            const auto set = [](T& faded, float opacity) { faded.color.a = opacity; };
            return To(target, get, set, to, duration);
        }
    }

    // --- Nodes

    static Tween Move(Ref<Node> node, Vec3 to, float duration);
    static Tween MoveLocal(Ref<Node> node, Vec3 to, float duration);
    // These two leave the other axes to others.
    static Tween Move(Ref<Node> node, Axis axis, float to, float duration);
    static Tween MoveLocal(Ref<Node> node, Axis axis, float to, float duration);
    // To Euler angles in the world, each the shortest way; half a turn goes the positive way.
    static Tween Rotate(Ref<Node> node, Vec3 to, float duration);
    static Tween Scale(Ref<Node> node, Vec3 to, float duration);
    static Tween Scale(Ref<Node> node, float to, float duration) { return Scale(node, Vec3(to), duration); }

    // The scale springs out by `strength` and swings back to rest. `vibrato` is swings a second; `elasticity`, from
    // 0 to 1, is how far they go to the other side.
    static Tween PunchScale(Ref<Node> node, Vec3 strength, float duration, int vibrato, float elasticity);
    // Swings of up to `strength` degrees that die away. `vibrato` is swings a second; `randomness`, from 0 to 180,
    // is how unevenly they fall.
    static Tween ShakeRotation(Ref<Node> node, Vec3 strength, float duration, int vibrato, float randomness);
    // To a local position, in `jumps` arcs of height `power`.
    static Tween JumpLocal(Ref<Node> node, Vec3 to, float power, int jumps, float duration);

    // --- Sequences. A part keeps its own ease, delay, loops and owner, and runs on the sequence's clock.

    static Tween Sequence(Ref<Object> owner);
    // After all that the sequence holds so far.
    Tween Then(Tween part) const;
    Tween ThenWait(float seconds) const;
    Tween ThenCall(Action action) const;
    // From the same moment as the part added last.
    Tween With(Tween part) const;

    // --- Settings, given in the frame that makes the tween

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    Tween SetId(TweenId id) const;
    Tween SetRealTime(bool realTime = true) const;
    Tween OnComplete(Action action) const;

    // --- Stopping: the value stays where it is, and nothing completes

    bool alive() const;
    void Kill() const;
    static void KillId(const TweenId& id);
    static void KillOwnedBy(Ref<Object> owner);

    // A sequence counts as one.
    static int liveCount();

private:
    friend class Engine;
    class Timeline;

    // Progress is eased, so it may leave 0..1; it counts on through incremental loops.
    using Writer = std::function<void(float progress)>;

    // `begin` runs when the tween begins to move.
    static Tween Start(Ref<Object> owner, float duration, std::function<Writer()> begin);
    static void StepAll();
    static void Clear();

    template <class V>
    static V Between(V from, V to, float progress) {
        if (progress == 1) return to;
        if constexpr (std::is_same_v<V, Color>) {
            return Color::From(Between(from.ToVec4(), to.ToVec4(), progress));
        } else if constexpr (std::is_integral_v<V>) {
            return RoundToInt(Between<double>(from, to, progress));
        } else {
            return from + (to - from) * progress;
        }
    }

    // Null once the tween has ended.
    Timeline* timeline() const;

    Timeline* _timeline = nullptr;
    ObjectId _timelineId;
};
