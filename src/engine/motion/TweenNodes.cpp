/*
 * Builds the node tweens on To and Start. Plain moves and scales give To a getter and a setter.
 * Turns, punches, shakes and jumps give Start a function that reads the node's value when the
 * tween begins and returns a writer working from that stored value, so offsets do not pile up from
 * frame to frame. Swings holds the turning points that punches and shakes play through.
 */
#include <vector>

#include "engine/core/RandomSource.h"
#include "engine/core/Time.h"
#include "engine/motion/Tween.h"

namespace {

Tween MoveOnAxis(Node& node, Vec3 (Node::*position)() const, void (Node::*place)(Vec3), Axis axis, float to,
                 float duration) {
    const int i = static_cast<int>(axis);
    const auto get = [=](Node& moved) { return (moved.*position)()[i]; };
    // Reads the point afresh on each write and replaces one coordinate, so what others do to the
    // other two axes is kept.
    const auto set = [=](Node& moved, float value) {
        Vec3 point = (moved.*position)();
        point[i] = value;
        (moved.*place)(point);
    };
    return Tween::To(node, get, set, to, duration);
}

// A swing from side to side that dies away: its turning points, as shares of the full strength, between two rests.
class Swings {
public:
    // `reach` scales each turning point, and is told whether that is on the far side.
    template <class Reach>
    Swings(int vibrato, float duration, Reach reach) {
        constexpr int kFewest = 2;
        // A vibrato of 10 over 0.5 seconds gives 5 turning points; there are at least two, one for
        // each side.
        const int count = std::max(TruncateToInt(static_cast<float>(vibrato) * duration), kFewest);
        _turns.push_back(0);
        for (int i = 0; i < count; ++i) {
            const bool farSide = i % 2 == 1;
            // Squared, so that the first swing stands out and the last ones only settle.
            const float left = 1 - static_cast<float>(i) / static_cast<float>(count);
            // With four turns and a reach of 1 the list is 0, 1, -0.5625, 0.25, -0.0625, 0.
            _turns.push_back((farSide ? -1.0f : 1.0f) * left * left * reach(farSide));
        }
        _turns.push_back(0);
    }

    float At(float progress) const {
        const std::size_t last = _turns.size() - 1;
        const float place = Clamp01(progress) * static_cast<float>(last);
        // The cap lets progress 1 use the last pair with a fraction of 1, which ends exactly at
        // rest.
        const std::size_t i = std::min(static_cast<std::size_t>(place), last - 1);
        return Lerp(_turns[i], _turns[i + 1], Eased(Ease::InOutSine, place - static_cast<float>(i)));
    }

private:
    std::vector<float> _turns;
};

}  // namespace

Tween Tween::Move(Ref<Node> node, Vec3 to, float duration) {
    return To(*node, &Node::position, &Node::SetPosition, to, duration);
}

Tween Tween::MoveLocal(Ref<Node> node, Vec3 to, float duration) {
    return To(*node, &Node::localPosition, &Node::SetLocalPosition, to, duration);
}

Tween Tween::Move(Ref<Node> node, Axis axis, float to, float duration) {
    return MoveOnAxis(*node, &Node::position, &Node::SetPosition, axis, to, duration);
}

Tween Tween::MoveLocal(Ref<Node> node, Axis axis, float to, float duration) {
    return MoveOnAxis(*node, &Node::localPosition, &Node::SetLocalPosition, axis, to, duration);
}

Tween Tween::Scale(Ref<Node> node, Vec3 to, float duration) {
    return To(*node, &Node::localScale, &Node::SetLocalScale, to, duration);
}

Tween Tween::Rotate(Ref<Node> node, Vec3 to, float duration) {
    return Start(node, duration, [=]() -> Writer {
        const Vec3 from = ToEuler(node->rotation());
        // The shortest way from 350 to 10 is 20, so the angle runs on to 370 rather than back
        // through 180.
        const Vec3 turn(AngleDelta(from.x, to.x), AngleDelta(from.y, to.y), AngleDelta(from.z, to.z));
        return [=](float progress) { node->SetRotation(FromEuler(from + turn * progress)); };
    });
}

Tween Tween::PunchScale(Ref<Node> node, Vec3 strength, float duration, int vibrato, float elasticity) {
    // An elasticity of 0 flattens the far side, so the scale returns to rest without passing it.
    const Swings swings(vibrato, duration, [=](bool farSide) { return farSide ? Clamp01(elasticity) : 1; });
    return Start(node, duration, [=]() -> Writer {
        const Vec3 rest = node->localScale();
        return [=](float progress) { node->SetLocalScale(rest + strength * swings.At(progress)); };
    });
}

Tween Tween::ShakeRotation(Ref<Node> node, Vec3 strength, float duration, int vibrato, float randomness) {
    constexpr float kFullRandomness = 180;
    RandomSource random(static_cast<std::uint64_t>(Time::frame()));
    const float unevenness = Clamp01(randomness / kFullRandomness);
    // A randomness of 90 scales each turning point by something from 0.5 to 1. They are drawn
    // here, once, and the writer only replays them.
    const Swings swings(vibrato, duration, [&](bool) { return random.Between(1 - unevenness, 1); });
    const Tween shake = Start(node, duration, [=]() -> Writer {
        const Quat rest = node->localRotation();
        // Multiplied on the right, the swing turns about the node's own resting axes.
        return [=](float progress) { node->SetLocalRotation(rest * FromEuler(strength * swings.At(progress))); };
    });
    // The default ease would crowd the swings into the start.
    return shake.SetEase(Ease::Linear);
}

Tween Tween::JumpLocal(Ref<Node> node, Vec3 to, float power, int jumps, float duration) {
    const Tween jump = Start(node, duration, [=]() -> Writer {
        const Vec3 from = node->localPosition();
        return [=](float progress) {
            // With two jumps, progress 0.25 is the middle of the first arc, at full height. At
            // progress 1 the fraction is 0, so the node lands on its goal.
            const float inArc = glm::fract(progress * static_cast<float>(std::max(jumps, 1)));
            const float height = 4 * inArc * (1 - inArc);  // a parabola that peaks at 1
            node->SetLocalPosition(Between(from, to, progress) + kUp * (power * height));
        };
    });
    return jump.SetEase(Ease::Linear);
}
