/*
 * Binds the tracks of a state to live objects and writes their values. Tracks of different states
 * that key the same property of an object share one channel, so a state can fade from what another
 * wrote last. Begin must come before Write, since it chooses the bindings that Write goes through.
 */
#include "engine/motion/AnimationTargets.h"

#include "engine/core/Log.h"

void AnimationTargets::Begin(const AnimationState& state) {
    // States are known by address, so they must outlive this object. References into an
    // unordered_map survive its growth, which keeps _begun valid as more states are added.
    const auto [entry, isNew] = _bindings.try_emplace(&state);
    if (isNew) entry->second = BindTracks(state);
    _begun = &entry->second;
    for (Binding& binding : *_begun) {
        binding.from = state.fade > 0 ? Read(*binding.channel) : std::nullopt;
        // Forgetting the last assignment makes a restarted state assign its first value again.
        binding.assigned = nullptr;
    }
}

void AnimationTargets::Write(float time, float weight) {
    for (Binding& binding : *_begun) {
        Channel& channel = *binding.channel;
        Object* object = channel.object.Get();
        if (!object) continue;

        if (!binding.track->blends()) {
            const Assignment& assignment = binding.track->AssignmentAt(time);
            // Comparing addresses sets the property once when a key is reached, not at each write.
            if (std::exchange(binding.assigned, &assignment) != &assignment) assignment(*object, &_root);
            continue;
        }
        Vec4 numbers = binding.track->NumbersAt(time);
        if (weight < 1 && binding.from) {
            // Rotations fade the short way round, whatever numbers the clips use for them.
            numbers = channel.kind == Kind::Rotation
                          ? Vec4(ToEuler(Slerp(FromEuler(*binding.from), FromEuler(numbers), weight)), 0)
                          : Lerp(*binding.from, numbers, weight);
        }
        channel.written = numbers;
        channel.property->SetNumbers(*object, numbers);
    }
}

std::vector<AnimationTargets::Binding> AnimationTargets::BindTracks(const AnimationState& state) {
    std::vector<Binding> bindings;
    for (const AnimationTrack& track : state.tracks) {
        RunGuarded([&] { bindings.push_back({&track, &ChannelOf(track.target())}); });
    }
    return bindings;
}

AnimationTargets::Channel& AnimationTargets::ChannelOf(const TrackTarget& target) {
    Object& object = target.FindBelow(_root);
    for (Channel& channel : _channels) {
        if (channel.object.Get() == &object && channel.property == target.property) return channel;
    }
    const auto is = [&](std::string_view name) {
        // The property itself is compared, not its name, so a component's own "position" counts as
        // Other.
        return target.property == &Registry::Find(typeid(Node))->GetProperty(name);
    };
    const Kind kind = is("position")   ? Kind::Position
                      : is("rotation") ? Kind::Rotation
                      : is("scale")    ? Kind::Scale
                                       : Kind::Other;
    // Bindings hold pointers to channels, and a list keeps those valid as it grows.
    return _channels.emplace_back(Channel{object, target.property, kind});
}

// Properties cannot be read, so but for a transform the present value is the one that a clip wrote last.
std::optional<Vec4> AnimationTargets::Read(const Channel& channel) {
    if (channel.kind == Kind::Other || !channel.object) return channel.written;
    // The transform kinds are given only to properties of Node, so the cast holds.
    const auto& node = static_cast<const Node&>(*channel.object);
    switch (channel.kind) {
        case Kind::Position: return Vec4(node.anchoredPosition(), 0);
        case Kind::Rotation: return Vec4(node.localEuler(), 0);
        default: return Vec4(node.localScale(), 0);
    }
}
