#pragma once

#include <list>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/motion/AnimationSet.h"

// Writes clips into the nodes below one animator. A state's names are looked up once, when it first plays; one that
// is not there is an engine error, and the other tracks play without it.
class AnimationTargets {
public:
    explicit AnimationTargets(Node& root) : _root(root) {}

    // Notes the present pose, from which the state fades in.
    void Begin(const AnimationState& state);
    // Writes the state that has begun. At a `weight` below 1 its numbers are mixed with the pose it began from.
    void Write(float time, float weight);

private:
    enum class Kind { Position, Rotation, Scale, Other };

    // A property of an object, shared by all tracks that key it.
    struct Channel {
        Ref<Object> object;
        const Property* property;
        Kind kind;
        std::optional<Vec4> written;
    };
    struct Binding {
        const AnimationTrack* track;
        Channel* channel;
        std::optional<Vec4> from;
        const Assignment* assigned;
    };

    std::vector<Binding> BindTracks(const AnimationState& state);
    Channel& ChannelOf(const TrackTarget& target);
    static std::optional<Vec4> Read(const Channel& channel);

    Node& _root;
    std::list<Channel> _channels;
    std::unordered_map<const AnimationState*, std::vector<Binding>> _bindings;
    std::vector<Binding>* _begun = nullptr;
};
