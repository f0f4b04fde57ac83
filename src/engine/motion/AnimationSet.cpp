/*
 * Turns XML elements into animation states and poses. Read takes the children in order, so "like",
 * "base" and "poses" can name just what stands above them or was included above, and a later entry
 * replaces an earlier one of its name. ReadState gathers tracks, events and branches, and Finish
 * then settles the length and the curves. Finished states are const and held by shared pointers,
 * so an including set holds the same objects as the included one. Parse also checks that each
 * state that another leads to exists, which Load leaves out.
 */
#include "engine/motion/AnimationSet.h"

#include <fmt/core.h>

#include <set>

#include "engine/scene/Resources.h"

namespace {

struct WrittenKey {
    float time;
    std::string value;
    Approach approach;
};

// "time value [ease]" between commas.
std::vector<WrittenKey> ParseKeys(std::string_view text, Approach usual) {
    std::vector<WrittenKey> keys;
    for (const std::string& piece : Split(text, ",")) {
        auto words = Words(piece);
        if (words.size() < 2) throw std::runtime_error(fmt::format("\"{}\" is not a time and a value", Trim(piece)));
        // "0.5 10 20 30 smooth" is the time 0.5, the value "10 20 30" and an ease. Of two words
        // the second is the value even if it names an ease.
        const auto approach = words.size() > 2 ? Approach::Find(words.back()) : std::nullopt;
        if (approach) words.pop_back();
        // The words are views into one piece, so the value can run from the start of the second to
        // the end of the last, with the blanks between them kept.
        keys.push_back({ValueFormat<float>::Parse(words[0]), std::string(words[1].begin(), words.back().end()),
                        approach.value_or(usual)});
    }
    // There is at least one key, since Split gives at least one piece and a blank piece throws.
    // ShapeCurve and endTime rely on that.
    return keys;
}

// Keeps one track for each target in a state, so what is written later wins over a track that came
// from "like" or from poses.
void AddOrReplace(std::vector<AnimationTrack>& tracks, AnimationTrack track) {
    std::erase_if(tracks, [&](const AnimationTrack& each) { return each.target().SameAs(track.target()); });
    tracks.push_back(std::move(track));
}

void ReadTracks(const Element& element, Approach usual, AnimationState& state) {
    const auto nodePath = element.Get<std::string>("node", ".");
    // The ease of the element replaces that of the state, and an ease written at a key goes before
    // both.
    usual = element.Get("ease", usual);
    for (const Element::Attribute& attribute : element.attributes()) {
        if (attribute.name == "node" || attribute.name == "ease") continue;
        element.Attempt(attribute.name, [&] {
            AnimationTrack track({nodePath, attribute.name, element.place()});
            for (const WrittenKey& key : ParseKeys(attribute.value, usual)) {
                track.AddKey(key.time, key.value, key.approach);
            }
            AddOrReplace(state.tracks, std::move(track));
        });
    }
}

[[noreturn]] void RejectChild(const Element& child, const Element& parent) {
    child.Fail(fmt::format("<{}> does not belong in <{}>", child.name(), parent.name()));
}

// Works out the length, and what depends on it.
void Finish(AnimationState& state, const Element& element) {
    // Events are sent in this order up to the first that is not due, so they must be sorted. Those
    // at the same time keep the order they were written in.
    std::ranges::stable_sort(state.events, {}, &AnimationState::Event::time);
    float end = state.events.empty() ? 0 : state.events.back().time;
    for (const AnimationTrack& track : state.tracks) end = std::max(end, track.endTime());
    // Without a written length, one copied through "like" is kept but may grow: a copied 2 stays 2
    // with a last key at 1.5 and becomes 2.5 with one at 2.5.
    state.length = element.Get("length", std::max(state.length, end));
    if (state.length < end) element.Fail(fmt::format("state \"{}\" has a key or an event after its end", state.name));
    // A loop without a length would keep Animator::Advance going round for ever, and Sample
    // divides by the length.
    if (state.loop && (state.length <= 0 || !state.next.empty())) {
        element.Fail(fmt::format("state \"{}\" loops, so it needs a length and no \"next\"", state.name));
    }
    // Copied tracks are shaped again too, because this state may differ from its model in length
    // or in looping.
    for (AnimationTrack& track : state.tracks) {
        track.ShapeCurve(state.loop ? std::optional(state.length) : std::nullopt);
    }
}

}  // namespace

std::shared_ptr<AnimationSet> AnimationSet::Load(const std::string& path) {
    const Element root = Resources::ReadXml(path);
    auto set = std::make_shared<AnimationSet>();
    set->Read(root);
    root.RejectUnread();
    return set;
}

std::shared_ptr<const AnimationSet> AnimationSet::Parse(const Element& parent) {
    auto set = std::make_shared<AnimationSet>();
    set->Read(parent);
    // Only here is the set whole: an included state may lead to one that each animator has of its own.
    for (const auto& entry : set->_states) {
        const AnimationState& state = *entry.second;
        // The animator uses the result of Find for these names without a null check, so a missing
        // state has to fail here.
        const auto require = [&](const std::string& next) {
            if (!set->Find(next)) throw AssetError(fmt::format("{}: there is no state \"{}\"", state.place, next));
        };
        if (!state.next.empty()) require(state.next);
        for (const AnimationState::Branch& branch : state.branches) require(branch.next);
    }
    return set;
}

const AnimationState* AnimationSet::Find(std::string_view name) const {
    const auto found = _states.find(name);
    return found == _states.end() ? nullptr : found->second.get();
}

void AnimationSet::Read(const Element& parent) {
    // The title holds the kind, so a pose and a state may share a name. Included entries are not
    // noted here, so a state written below an Include may replace one from it.
    std::set<std::string> written;
    for (const Element& child : parent.children()) {
        if (child.name() == "Include") {
            Include(child);
            continue;
        }
        if (child.name() != "Pose" && child.name() != "State") RejectChild(child, parent);
        const std::string title = fmt::format("<{}> \"{}\"", child.name(), child.Get("name"));
        if (!written.insert(title).second) child.Fail(title + " is given twice");
        child.name() == "Pose" ? ReadPose(child) : ReadState(child);
    }
}

void AnimationSet::Include(const Element& element) {
    const auto path = element.Get("asset");
    const auto included = element.Attempt("asset", [&] { return Resources::Load<AnimationSet>(path); });
    for (const auto& [name, state] : included->_states) _states.insert_or_assign(name, state);
    for (const auto& [name, pose] : included->_poses) _poses.insert_or_assign(name, pose);
}

void AnimationSet::ReadPose(const Element& element) {
    Pose pose;
    // A target that is put again loses its earlier value: later bases win over earlier ones, and
    // the pose's own attributes over all bases.
    const auto put = [&](const PoseValue& value) {
        std::erase_if(pose, [&](const PoseValue& each) { return each.target.SameAs(value.target); });
        pose.push_back(value);
    };
    for (const std::string& base : element.Get<std::vector<std::string>>("base", {})) {
        element.Attempt("base", [&] { std::ranges::for_each(GetPose(base), put); });
    }
    for (const Element::Attribute& attribute : element.attributes()) {
        const std::string& name = attribute.name;
        if (name == "name" || name == "base") continue;
        element.Attempt(name, [&] {
            // "Hip" means the rotation of node Hip, "Hip.position" its position, and
            // "Hip.Light.color" the property "Light.color", which belongs to a component. Only the
            // first dot parts the node from the rest.
            const std::size_t dot = name.find('.');
            const TrackTarget target(name.substr(0, dot), dot == name.npos ? "rotation" : name.substr(dot + 1),
                                     element.place());
            target.property->Prepare(attribute.value);  // a bad value is reported here, not where the pose is used
            put({target, attribute.value});
        });
    }
    _poses.insert_or_assign(element.Get("name"), std::move(pose));
}

const AnimationSet::Pose& AnimationSet::GetPose(std::string_view name) const {
    const auto found = _poses.find(name);
    if (found == _poses.end()) throw std::runtime_error(fmt::format("there is no pose \"{}\" above", name));
    return found->second;
}

// Turns keyed poses into one track for each target they mention. A target has keys only at the
// poses that name it: in "0 A, 1 B", one that is in B alone gets a single key at 1 and so holds
// that value throughout.
std::vector<AnimationTrack> AnimationSet::TracksOfPoses(std::string_view keys, Approach approach) const {
    std::vector<AnimationTrack> tracks;
    for (const WrittenKey& key : ParseKeys(keys, approach)) {
        for (const PoseValue& value : GetPose(key.value)) {
            auto track = std::ranges::find_if(tracks, [&](auto& each) { return each.target().SameAs(value.target); });
            // Growing the vector invalidates the old iterator, so the one that emplace returns
            // takes its place.
            if (track == tracks.end()) track = tracks.emplace(track, value.target);
            track->AddKey(key.time, value.value, key.approach);
        }
    }
    return tracks;
}

void AnimationSet::ReadState(const Element& element) {
    AnimationState state;
    if (element.Has("like")) {
        const AnimationState* model = Find(element.Get("like"));
        if (!model) element.Fail(fmt::format("there is no state \"{}\" above", element.Get("like")));
        // Tracks of the copy can be replaced one by one, but events and branches are only added
        // to. The model's branches stay in front, so they are tried first.
        state = *model;
    }
    state.name = element.Get("name");
    state.place = element.place();
    state.fade = element.Get("fade", state.fade);
    state.loop = element.Get("loop", state.loop);
    state.next = element.Get("next", state.next);

    const Approach usual = element.Get("ease", Approach{});
    if (element.Has("poses")) {
        const auto keys = element.Get("poses");
        // Poses come before the children, so that a Track can override the track of one property
        // made from them.
        for (AnimationTrack& track : element.Attempt("poses", [&] { return TracksOfPoses(keys, usual); })) {
            AddOrReplace(state.tracks, std::move(track));
        }
    }
    for (const Element& child : element.children()) {
        if (child.name() == "Track") {
            ReadTracks(child, usual, state);
        } else if (child.name() == "Event") {
            state.events.push_back(
                {child.Get<float>("time"), child.Get("call"), child.Get<std::string>("text", ""), child.place()});
        } else if (child.name() == "When") {
            state.branches.push_back({child.Get("bool"), child.Get("is", true), child.Get("next")});
        } else {
            RejectChild(child, element);
        }
    }
    // This needs all tracks and events in place, and must precede the move into a const state.
    Finish(state, element);
    _states.insert_or_assign(element.Get("name"), std::make_shared<const AnimationState>(std::move(state)));
}
