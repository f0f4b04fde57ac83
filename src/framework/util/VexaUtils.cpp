/*
 * Passes each request on to an engine service, the sound mute switches or the one click throttle,
 * and holds no state but that throttle. As the throttle is a single object for the whole program,
 * all callers of CanClick share its keys. The settings speak in terms of "off": the sound ones
 * read the mute switches directly, while vibration inverts a stored 1 or 0.
 */
#include "framework/util/VexaUtils.h"

#include "engine/Engine.h"
#include "engine/core/Strings.h"
#include "engine/platform/SaveStore.h"
#include "engine/scene/Template.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/util/ClickThrottle.h"

namespace {

constexpr std::string_view kVibrateKey = "is_vibrate_on";

ClickThrottle s_canClickLastTimeMap;

}  // namespace

Ref<Node> VexaUtils::Instantiate(std::string_view path, Ref<Node> parent) {
    return ::Instantiate(path, parent);
}

bool VexaUtils::CanClick(const std::string& key, float seconds) {
    return s_canClickLastTimeMap.Pass(key, seconds);
}

// Callers without a key share kDefaultKey, so a click accepted for one of them also holds back the
// others.
bool VexaUtils::CanClick(float seconds) {
    return CanClick(ClickThrottle::kDefaultKey, seconds);
}

std::string VexaUtils::GetLanguage() {
    // Lowering the case first lets "ChineseSimplified" match and become "chinese"; "English" just
    // becomes "english".
    const std::string language = ToLower(Engine::Get().outside().language);
    return language == "chinesesimplified" ? "chinese" : language;
}

bool VexaUtils::IsOpenMusicEffect() {
    return SampleSound2D::IsBackgroundMute();
}

bool VexaUtils::IsOpenSoundEffect() {
    return SampleSound2D::IsSoundEffectMute();
}

bool VexaUtils::IsOpenVibrateEffect() {
    // A missing entry counts as 1, so vibration is on until someone turns it off.
    return Engine::Get().store().GetInt(kVibrateKey, 1) == 0;
}

void VexaUtils::SetIsOpenMusicEffect(bool) {
    SampleSound2D::SetIsBackgroundMute(!SampleSound2D::IsBackgroundMute());
}

void VexaUtils::SetIsOpenSoundEffect(bool) {
    SampleSound2D::SetIsSoundEffectMute(!SampleSound2D::IsSoundEffectMute());
}

// Unlike the two setters above, this one stores its argument, so repeating a call changes nothing.
void VexaUtils::SetIsOpenVibrateEffect(bool off) {
    Engine::Get().store().SetInt(kVibrateKey, off ? 0 : 1);
}
