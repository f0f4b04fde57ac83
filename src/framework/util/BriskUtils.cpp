/*
 * Provides static helpers for random draws, node handling, label texts and click limits. RandomInt
 * underlies the integer draws and seeds a new generator at each call, so no sequence carries over
 * between them; draws without repetition remember earlier values in a set that the caller keeps.
 * The template overloads check the parent where one is taken and hand the loading to Instantiate.
 */
#include "framework/util/BriskUtils.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/config/Tables.h"
#include "framework/util/ClickThrottle.h"
#include "framework/util/VexaUtils.h"

namespace {

ClickThrottle s_canClickLastTimeMap;

std::size_t RangeSize(int a, int b) {
    // The difference is taken in 64 bits, since the distance between two ints may not fit in one.
    // From -2 to 3 there are 6 values.
    return static_cast<std::size_t>(std::abs(std::int64_t{b} - a) + 1);
}

}  // namespace

std::uint32_t BriskUtils::GetRandomSeed() {
    return Engine::Get().outside().seeds();
}

int BriskUtils::RandomInt(int min, int max) {
    // The upper bound of Below is exclusive, hence the added 1, which saturates rather than
    // overflows.
    return RandomSource(GetRandomSeed()).Below(min, SaturatingAdd(max, 1));
}

int BriskUtils::RandomIntOPP(int min, int max) {
    const int sign = Hit() ? 1 : -1;
    // A range from 2 to 5 gives 2 to 5 or -5 to -2, and nothing in between.
    return sign * RandomInt(min, max);
}

bool BriskUtils::Hit() {
    return RandomInt(0, 1) == 1;
}

bool BriskUtils::IsExit(std::set<int>& set, int value) {
    return !set.insert(value).second;
}

int BriskUtils::RandomIntNotRepeat(int min, int max, std::set<int>& drawn) {
    if (min > max) std::swap(min, max);
    // Afterwards the set has fewer members than the range has values, so at least one is still
    // free for the loop below to find. The fuller the set, the more draws that may take.
    if (drawn.size() >= RangeSize(min, max)) drawn.clear();
    int value = 0;
    do value = RandomInt(min, max);
    while (IsExit(drawn, value));
    return value;
}

std::set<int> BriskUtils::RandomIntNotRepeat(int min, int max) {
    std::set<int> drawn;
    while (drawn.size() < RangeSize(min, max)) RandomIntNotRepeat(min, max, drawn);
    return drawn;
}

std::string BriskUtils::GetRandomString(std::string_view text) {
    const auto alternatives = Split(text, "|||");
    // Uses the engine's shared generator, unlike the integer draws, which take a new seed each
    // time.
    return alternatives[Engine::Get().random().Below(0, static_cast<int>(alternatives.size()))];
}

Ref<Node> BriskUtils::InstantiateTemplate(std::string_view path) {
    return Instantiate(path);
}

Ref<Node> BriskUtils::InstantiateTemplate(std::string_view path, Ref<Node> parent) {
    if (!parent) throw std::invalid_argument("the parent for \"" + std::string(path) + "\" is missing");
    return Instantiate(path, parent);
}

Ref<Node> BriskUtils::InstantiateTemplate(std::string_view path, Vec3 position, Quat rotation, Ref<Node> parent) {
    const Ref<Node> copy = InstantiateTemplate(path, parent);
    // Set after the node has its parent, so these world values hold whatever the parent's own
    // transform is.
    copy->SetPosition(position);
    copy->SetRotation(rotation);
    return copy;
}

Node& BriskUtils::AddChild(Node& parent, Node& child, bool layerFollowParent) {
    if (layerFollowParent) child.SetLayer(parent.layer());
    child.SetParent(parent);
    // Must follow SetParent, as the values are relative to the new parent: the child ends up at
    // its origin, unrotated and at scale one.
    ResetTransform(child);
    return child;
}

void BriskUtils::ResetTransform(Node& object) {
    object.SetLocalScale(kOne);
    object.SetLocalRotation(kNoRotation);
    object.SetLocalPosition(kZero);
}

void BriskUtils::SetActive(Node& object, bool active) {
    if (object.activeSelf() != active) object.SetActive(active);
}

void BriskUtils::DestoryAllChildren(Node& parent) {
    parent.DestroyChildren();
}

void BriskUtils::AutoSetLabel(Node& object) {
    for (const Ref<Text>& label : object.GetAllBelow<Text>()) {
        // The key is the whole node name with its "@". Other names are passed over, and a key
        // without a row leaves the label's text as it was.
        const std::string& name = label->node().name();
        if (!name.starts_with('@')) continue;
        if (const StringTemplate* row = StringTemplate::Tem(name)) {
            label->SetText(row->text);
        } else {
            Log::Warning("The String Key {} is missing", name);
        }
    }
}

Vec3 BriskUtils::WorldToUIPoint(const Canvas& canvas, const Node& target) {
    const Rect bounds = Canvas::BoundsOf(canvas.node());
    const Vec2 share = Camera::Main()->WorldToViewport(target.position());
    // A target a quarter of the way across a canvas from -400 to 400 gives an x of -200; z is the
    // canvas's own.
    return {bounds.min + share * bounds.size(), canvas.node().anchoredPosition().z};
}

bool BriskUtils::IsDebugAds() {
    // Counts as true when the remote settings have no such entry.
    return Engine::Get().outside().remoteSettings.GetBool("isDebugAds", true);
}

std::string BriskUtils::GetLanguage() {
    return VexaUtils::GetLanguage();
}

bool BriskUtils::CanClick(const std::string& key, float seconds) {
    return s_canClickLastTimeMap.Pass(key, seconds);
}

bool BriskUtils::CanClick(float seconds) {
    // Callers without a key share this one, so a click on one can hold up another.
    return CanClick(ClickThrottle::kDefaultKey, seconds);
}
