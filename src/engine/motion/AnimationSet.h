#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/AnimationTrack.h"

// A clip, and where the animator goes from it.
struct AnimationState {
    struct Event {
        float time;
        std::string receiver, text, place;
    };
    struct Branch {
        std::string parameter;
        bool value;
        std::string next;
    };

    std::string name, place;
    float length = 0;
    float fade = 0;  // seconds from the present pose into this clip
    bool loop = false;
    std::string next;  // at the end; empty for none
    std::vector<Branch> branches;
    std::vector<AnimationTrack> tracks;
    std::vector<Event> events;  // by time
};

// The states and poses inside an <Animator> element, or of an asset that several include (docs/motion.md).
class AnimationSet {
public:
    using States = std::map<std::string, std::shared_ptr<const AnimationState>, std::less<>>;

    static std::shared_ptr<AnimationSet> Load(const std::string& path);
    static std::shared_ptr<const AnimationSet> Parse(const Element& parent);

    const States& states() const { return _states; }
    const AnimationState* Find(std::string_view name) const;

private:
    struct PoseValue {
        TrackTarget target;
        std::string value;
    };
    using Pose = std::vector<PoseValue>;

    void Read(const Element& parent);
    void Include(const Element& element);
    void ReadPose(const Element& element);
    void ReadState(const Element& element);
    std::vector<AnimationTrack> TracksOfPoses(std::string_view keys, Approach approach) const;
    const Pose& GetPose(std::string_view name) const;

    States _states;
    std::map<std::string, Pose, std::less<>> _poses;
};
