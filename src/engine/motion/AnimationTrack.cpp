/*
 * Finds the property that a track names and works out its value at a time. AddKey fills the keys
 * in order of time, ShapeCurve then gives them slopes, and the lookups rely on both. Except for
 * adding keys, anything that reads them needs at least one. The approach of a key shapes the span
 * that leads to it, not the one that follows.
 */
#include "engine/motion/AnimationTrack.h"

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/motion/Hermite.h"

namespace {

struct Span {
    Vec4 change;
    float seconds;
};

// The slope at the key between two spans. It is level at a peak or a hold, and never so steep that the curve would
// pass a key's value: a pose is not exceeded unless an ease asks for that.
Vec4 SlopeBetween(const Span& in, const Span& out) {
    Vec4 slope(0);
    // Two keys at one time make a jump, which has no speed to divide by.
    if (in.seconds <= 0 || out.seconds <= 0) return slope;
    const float inWeight = in.seconds + 2 * out.seconds, outWeight = 2 * in.seconds + out.seconds;
    for (int i = 0; i < 4; ++i) {
        const float inSpeed = in.change[i] / in.seconds, outSpeed = out.change[i] / out.seconds;
        // A weighted harmonic mean, which leans to the slower side: spans of 1 second with speeds
        // 1 and 3 give 6 / (3 + 1) = 1.5, not 2. Opposite signs or a zero leave the slope level.
        if (inSpeed * outSpeed > 0) slope[i] = (inWeight + outWeight) / (inWeight / inSpeed + outWeight / outSpeed);
    }
    return slope;
}

}  // namespace

TrackTarget::TrackTarget(std::string nodePath, std::string_view name, std::string place)
    : nodePath(std::move(nodePath)), place(std::move(place)) {
    if (const std::size_t dot = name.find('.'); dot != name.npos) {
        component = Registry::Find(name.substr(0, dot));
        if (!component) throw std::runtime_error(fmt::format("there is no component \"{}\"", name.substr(0, dot)));
        name.remove_prefix(dot + 1);
    }
    property = &(component ? component : Registry::Find(typeid(Node)))->GetProperty(name);
}

bool TrackTarget::SameAs(const TrackTarget& other) const {
    // Paths are compared as written, so two spellings that lead to one node count as different
    // targets.
    return property == other.property && nodePath == other.nodePath;
}

Object& TrackTarget::FindBelow(Node& root) const {
    const Ref<Node> node = root.FindPath(nodePath);
    if (!node) throw AssetError(fmt::format("{}: there is no node \"{}\" below \"{}\"", place, nodePath, root.name()));
    if (!component) return *node;
    if (Component* found = component->FindOn(*node)) return *found;
    throw AssetError(fmt::format("{}: node \"{}\" has no {}", place, node->name(), component->name));
}

std::optional<Approach> Approach::Find(std::string_view name) {
    if (name == "smooth") return Approach{.smooth = true};
    if (const auto ease = FindEase(name)) return Approach{.ease = *ease};
    return std::nullopt;
}

Approach ValueFormat<Approach>::Parse(std::string_view text) {
    if (const auto approach = Approach::Find(text)) return *approach;
    throw std::runtime_error(fmt::format("\"{}\" is not an ease", text));
}

void AnimationTrack::AddKey(float time, std::string_view value, Approach approach) {
    // An equal time is allowed and makes a jump, where the later key wins. The first key may not
    // lie before 0.
    if (time < (_keys.empty() ? 0 : endTime())) {
        throw std::runtime_error(fmt::format("the key at {} is out of order", time));
    }
    Key key{time, approach};
    if (blends()) {
        key.numbers = _target.property->ParseNumbers(value);
    } else {
        key.assignment = _target.property->Prepare(value);
    }
    _keys.push_back(std::move(key));
}

void AnimationTrack::ShapeCurve(std::optional<float> loopLength) {
    // With no keys this would wrap round to a huge index.
    const std::size_t last = _keys.size() - 1;
    const auto spanTo = [&](std::size_t i) {
        return Span{_keys[i].numbers - _keys[i - 1].numbers, _keys[i].time - _keys[i - 1].time};
    };
    for (std::size_t i = 1; i < last; ++i) _keys[i].slope = SlopeBetween(spanTo(i), spanTo(i + 1));
    // Keys at 0, 1 and 2 close a loop of length 2. The first and last key then share a slope,
    // worked out from the last span and the first.
    const bool closed = last > 0 && _keys.front().time == 0 && endTime() == loopLength;
    _keys.front().slope = _keys.back().slope = closed ? SlopeBetween(spanTo(last), spanTo(1)) : Vec4(0);
}

std::size_t AnimationTrack::KeyAt(float time) const {
    std::size_t i = 0;
    while (i + 1 < _keys.size() && Time::HasReached(time, _keys[i + 1].time)) ++i;
    return i;
}

Vec4 AnimationTrack::NumbersAt(float time) const {
    const std::size_t i = KeyAt(time);
    const Key& from = _keys[i];
    // KeyAt forgives rounding, so it can pick a key slightly before its time; the key's own value
    // is used then, as it is before the first key and after the last.
    if (time <= from.time || i + 1 == _keys.size()) return from.numbers;
    const Key& to = _keys[i + 1];
    // This is above 0, as KeyAt would have moved past a span without length.
    const float seconds = to.time - from.time, share = (time - from.time) / seconds;
    // Slopes are per second but the share runs from 0 to 1, so a slope of 3 over half a second
    // becomes 1.5.
    if (to.approach.smooth) return Hermite(from.numbers, from.slope * seconds, to.numbers, to.slope * seconds, share);
    return from.numbers + (to.numbers - from.numbers) * Eased(to.approach.ease, share);
}
