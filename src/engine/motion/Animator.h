#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

struct AnimationState;
class AnimationSet;
class AnimationTargets;

// Plays named states (docs/motion.md) on its node and those below it. Each time it is enabled it begins with its
// default state, unless another has been asked for.
class Animator final : public Component {
public:
    static void Describe(TypeBuilder<Animator>& type);

    Animator();
    ~Animator() override;

    // From its start, at the next animator step; the last request wins. An unknown state is an engine error.
    void Play(std::string_view state);
    void SetBool(std::string_view name, bool value);

    float speed() const { return _speed; }
    void SetSpeed(float speed);
    bool realTime() const { return _realTime; }
    void SetRealTime(bool realTime) { _realTime = realTime; }

    // The state that is playing or has played out; empty before the first.
    std::string_view state() const;
    bool HasState(std::string_view state) const;
    std::vector<std::string> StateNames() const;
    // Seconds at speed 1; nothing when there is no such state or event.
    std::optional<float> ClipLength(std::string_view state) const;
    std::optional<float> EventTime(std::string_view state, std::string_view event) const;

    // For tools: writes the state's values at that time, now and without events. Throws on an unknown state.
    void Sample(std::string_view state, float time);
    // For content tests: each node, component, event receiver or default state that is named but not there.
    std::vector<std::string> Validate() const;

private:
    friend class Engine;

    static void StepAll();
    // Gives those that were enabled after the step their first pose, so that none is drawn without it.
    static void PoseNewcomers();

    void OnEnable() override;
    void OnDisable() override;

    void SetStates(const std::shared_ptr<const AnimationSet>& states);
    void Step();
    void Enter(const AnimationState& state);
    void Advance(float seconds);
    void SendDueEvents();

    std::shared_ptr<const AnimationSet> _states;
    std::unique_ptr<AnimationTargets> _targets;
    std::string _defaultState;
    std::set<std::string, std::less<>> _trueBools;
    float _speed = 1;
    bool _realTime = false;

    const AnimationState* _requested = nullptr;
    std::int64_t _requestedInFrame = 0;
    bool _newcomer = false;

    const AnimationState* _current = nullptr;
    double _time = 0;         // in this lap of the current state
    double _timeInState = 0;  // over all laps
    float _fadeTime = 0;
    std::size_t _nextEvent = 0;
    bool _playedOut = false;
};
