#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/Ease.h"
#include "engine/scene/Registry.h"

// One property of one node, as a clip names it.
struct TrackTarget {
    // `name` is a node's property or "Component.property". Throws when there is no such thing.
    TrackTarget(std::string nodePath, std::string_view name, std::string place);

    bool SameAs(const TrackTarget& other) const;
    // The node or its component. Throws an AssetError when either is not there.
    Object& FindBelow(Node& root) const;

    std::string nodePath;
    const TypeInfo* component = nullptr;  // null for a property of the node itself
    const Property* property = nullptr;
    std::string place;  // where it was written
};

// How a value gets to a key from the one before: by an ease, or else along a smooth curve through all keys.
struct Approach {
    static std::optional<Approach> Find(std::string_view name);

    Ease ease = Ease::Linear;
    bool smooth = false;
};
DECLARE_VALUE_FORMAT(Approach);

// The values of one property over time. Numbers are blended; anything else changes at its key.
class AnimationTrack {
public:
    explicit AnimationTrack(TrackTarget target) : _target(std::move(target)) {}

    // Throws on a bad value, and on a key that lies before the last.
    void AddKey(float time, std::string_view value, Approach approach);
    // After the last key. A curve that spans the whole of a loop runs on smoothly across its seam.
    void ShapeCurve(std::optional<float> loopLength);

    const TrackTarget& target() const { return _target; }
    bool blends() const { return _target.property->SetNumbers != nullptr; }
    float endTime() const { return _keys.back().time; }

    Vec4 NumbersAt(float time) const;
    // The same object for as long as the same key holds.
    const Assignment& AssignmentAt(float time) const { return _keys[KeyAt(time)].assignment; }

private:
    struct Key {
        float time;
        Approach approach;
        Vec4 numbers{0}, slope{0};
        Assignment assignment;
    };

    // The last key that `time` has reached, or the first.
    std::size_t KeyAt(float time) const;

    TrackTarget _target;
    std::vector<Key> _keys;
};
