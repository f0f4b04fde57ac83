/*
 * Plays the states of an AnimationSet on a node. Play only notes a request; Step later enters the
 * requested state, or else follows a branch, and Advance then moves the time, writes the pose
 * through AnimationTargets and sends the events that are due. PoseNewcomers shows the start of a
 * requested state on animators that were enabled but have not stepped yet. The current and
 * requested states are plain pointers into the set, so the set must not be replaced while they are
 * in use.
 */
#include "engine/motion/Animator.h"

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/motion/AnimationTargets.h"
#include "engine/scene/Roster.h"

namespace {

Roster<Animator> sRunning;

std::string NoSuchState(const Node& node, std::string_view state) {
    return fmt::format("the animator of \"{}\" has no state \"{}\"", node.name(), state);
}

std::string NoReceiver(const Node& node, const AnimationState::Event& event) {
    return fmt::format("{}: nothing on \"{}\" receives \"{}\"", event.place, node.name(), event.receiver);
}

// Asks the registry and calls no receiver, so Validate can use it without side effects.
bool HasReceiver(const Node& node, std::string_view name) {
    return std::ranges::any_of(node.components(), [&](const auto& owned) {
        const Component& component = *owned;
        const TypeInfo* type = Registry::Find(typeid(component));
        return type && type->receivers.contains(name);
    });
}

}  // namespace

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Field("default", &Animator::_defaultState);
    type.Setter("speed", &Animator::SetSpeed);
    type.Setter("realTime", &Animator::SetRealTime);
    type.Content(&AnimationSet::Parse, &Animator::SetStates);
}

// An empty set lets lookups work before any states are given.
Animator::Animator() : _states(std::make_shared<AnimationSet>()) {}

// Defined here, where AnimationTargets is a complete type, as its unique_ptr needs that to delete
// it.
Animator::~Animator() = default;

// Only while a template is being built, so nothing points into the states that go.
void Animator::SetStates(const std::shared_ptr<const AnimationSet>& states) {
    _states = states;
}

void Animator::OnEnable() {
    sRunning.Add(this);
    // A state requested before enabling goes before the default. Without such a request, enabling
    // again starts the default anew.
    if (!_requested && !_defaultState.empty()) Play(_defaultState);
    // A request that waited while disabled counts as made now, so the time of this frame is not
    // added to it.
    _requestedInFrame = Time::frame();
    _newcomer = true;
}

void Animator::OnDisable() {
    sRunning.Remove(this);
}

void Animator::Play(std::string_view state) {
    const AnimationState* found = _states->Find(state);
    if (!found) return ReportError(NoSuchState(node(), state));
    _requested = found;
    _requestedInFrame = Time::frame();
}

void Animator::SetBool(std::string_view name, bool value) {
    if (value) {
        _trueBools.emplace(name);
    } else {
        _trueBools.erase(std::string(name));
    }
}

void Animator::SetSpeed(float speed) {
    _speed = std::max(speed, 0.0f);
}

std::string_view Animator::state() const {
    return _current ? std::string_view(_current->name) : std::string_view();
}

bool Animator::HasState(std::string_view state) const {
    return _states->Find(state) != nullptr;
}

std::vector<std::string> Animator::StateNames() const {
    std::vector<std::string> names;
    for (const auto& [name, state] : _states->states()) names.push_back(name);
    return names;
}

std::optional<float> Animator::ClipLength(std::string_view state) const {
    const AnimationState* found = _states->Find(state);
    return found ? std::optional(found->length) : std::nullopt;
}

std::optional<float> Animator::EventTime(std::string_view state, std::string_view event) const {
    const AnimationState* found = _states->Find(state);
    if (!found) return std::nullopt;
    // Events are sorted by time, so the first match is the earliest.
    const auto first = std::ranges::find(found->events, event, &AnimationState::Event::receiver);
    return first == found->events.end() ? std::nullopt : std::optional(first->time);
}

void Animator::Sample(std::string_view state, float time) {
    const AnimationState* found = _states->Find(state);
    if (!found) throw std::runtime_error(NoSuchState(node(), state));
    // Targets of its own leave the playing state, its fade and its bindings untouched.
    AnimationTargets targets(node());
    targets.Begin(*found);
    // In a loop of length 2, time 4.5 is sampled at 0.5. Finish ensures that a loop has a length
    // above 0.
    targets.Write(found->loop ? std::fmod(time, found->length) : time, 1);
}

std::vector<std::string> Animator::Validate() const {
    // A set, since a misspelt bone of a pose is in every state that uses the pose.
    std::set<std::string> problems;
    if (!_defaultState.empty() && !HasState(_defaultState)) problems.insert(NoSuchState(node(), _defaultState));
    for (const auto& [name, state] : _states->states()) {
        for (const AnimationTrack& track : state->tracks) {
            try {
                track.target().FindBelow(node());
            } catch (const AssetError& error) {
                problems.insert(error.what());
            }
        }
        for (const AnimationState::Event& event : state->events) {
            if (!HasReceiver(node(), event.receiver)) problems.insert(NoReceiver(node(), event));
        }
    }
    return {problems.begin(), problems.end()};
}

void Animator::StepAll() {
    sRunning.ForEach([](Animator& animator) { animator.Step(); });
}

void Animator::PoseNewcomers() {
    sRunning.ForEach([](Animator& animator) {
        // The flag is cleared even without a request. The request itself stays, so Step still
        // enters the state properly.
        if (std::exchange(animator._newcomer, false) && animator._requested) {
            animator.Sample(animator._requested->name, 0);
        }
    });
}

void Animator::Step() {
    _newcomer = false;
    float seconds = (_realTime ? Time::realDelta() : Time::delta()) * _speed;
    if (_requested) {
        // This frame's time passed before a request that was made in it.
        if (_requestedInFrame == Time::frame()) seconds = 0;
        // The request is cleared before any event is sent, so a Play from a receiver is kept for
        // the next step.
        Enter(*std::exchange(_requested, nullptr));
    } else if (_current) {
        // The first branch that matches wins, and at most one is followed in a step. Branches are
        // tried after the clip has played out too, so a held last pose can wait for a bool.
        const auto branch = std::ranges::find_if(_current->branches, [this](const AnimationState::Branch& each) {
            // A bool that was not set counts as false, so a branch that wants false matches until
            // it is set to true.
            return _trueBools.contains(each.parameter) == each.value;
        });
        if (branch != _current->branches.end()) Enter(*_states->Find(branch->next));
    }
    if (_current && !_playedOut) Advance(seconds);
}

void Animator::Enter(const AnimationState& state) {
    // Kept from state to state, since it holds the values written last, from which the next state
    // fades.
    if (!_targets) _targets = std::make_unique<AnimationTargets>(node());
    // The first state has no pose to fade from.
    _fadeTime = _current ? state.fade : 0;
    _current = &state;
    _time = _timeInState = 0;
    _nextEvent = 0;
    _playedOut = false;
    _targets->Begin(state);
}

void Animator::Advance(float seconds) {
    // _time is the place in the clip and falls back at each lap, while _timeInState runs on, so a
    // fade can outlast a short loop.
    _time += seconds;
    _timeInState += seconds;
    // Each round is one lap or one state, so that a long frame misses no event and no last key.
    for (bool first = true;; first = false) {
        const AnimationState& state = *_current;
        const bool faded = Time::HasReached(_timeInState, _fadeTime);
        const bool atEnd = Time::HasReached(_time, state.length);
        // At the end the exact length is written, so the last key shows even if the frame
        // overshoots it. Without a fade, faded is true at once, which avoids dividing by 0.
        _targets->Write(atEnd ? state.length : static_cast<float>(_time),
                        faded ? 1 : Eased(Ease::OutSine, static_cast<float>(_timeInState) / _fadeTime));
        SendDueEvents();
        // A receiver may have disabled the animator or called Play; either ends the round here,
        // and a request waits for the next step.
        if (!atEnd || !running() || _requested) return;

        // With a length of 1 and a time of 1.3, the next lap or state starts at 0.3. The end can
        // be reached slightly early through rounding, so the rest is kept from going below 0.
        const double beyond = std::max(_time - state.length, 0.0);
        if (state.loop) {
            _time = beyond;
            _nextEvent = 0;
        } else if (state.next.empty()) {
            // A clip may end before its fade does, above all one of length 0. It is then written
            // on until the weight is 1.
            _playedOut = faded;
            return;
        } else {
            // States without a length could lead to each other for ever.
            if (state.length <= 0 && !first) return;
            Enter(*_states->Find(state.next));
            // Enter has set both times to 0, so the time left over is put back after it.
            _time = _timeInState = beyond;
        }
    }
}

void Animator::SendDueEvents() {
    const auto& events = _current->events;
    // A receiver may disable the animator, which stops the rest. A Play does not, as _current
    // changes only in Enter.
    while (running() && _nextEvent < events.size() && Time::HasReached(_time, events[_nextEvent].time)) {
        const AnimationState::Event& event = events[_nextEvent++];
        if (!node().Send(event.receiver, event.text)) ReportError(NoReceiver(node(), event));
    }
}
