/*
 * Plays sounds by key instead of by clip name. Installed resolver functions turn a key into a clip
 * and its settings, Sound2D or Sound3D plays it, and sSoundKeys remembers the id so that later
 * calls can find a 2D effect by its key. A resolver must be installed before a sound is played.
 * Background music and the mute switches go to Sound2D and leave no state here.
 */
#include "framework/sound/SampleSound2D.h"

#include <map>
#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "framework/config/Tables.h"
#include "framework/sound/Sound2D.h"
#include "framework/sound/Sound3D.h"

namespace {

// EffectsInPlay counts its ids from 1, so this matches none of them.
constexpr int kNoEffect = 0;

struct AudioInfo {
    std::string clipResName;
    bool isLoop = false;
    float delay = 0;
    float volume = 1;
};

// The id of the effect last played for each key.
std::map<std::string, int> sSoundKeys;

int LastIdOf(const std::string& key) {
    const auto found = sSoundKeys.find(key);
    return found == sSoundKeys.end() ? kNoEffect : found->second;
}

template <class Resolver>
bool IsInstalled(const Resolver& resolver) {
    if (!resolver) Log::Error("必须做一个Key转audio信息的代理！");
    return !!resolver;
}

// Gives nothing when no resolver is installed or when it leaves the clip name empty; callers then
// play nothing. The defaults in AudioInfo hold for settings the resolver does not touch.
std::optional<AudioInfo> Resolve(const std::string& key) {
    if (!IsInstalled(SampleSound2D::OnKey2Audio)) return std::nullopt;
    AudioInfo info;
    SampleSound2D::OnKey2Audio(key, info.clipResName, info.isLoop, info.delay, info.volume);
    if (info.clipResName.empty()) return std::nullopt;
    return info;
}

}  // namespace

void SampleSound2D::PlayEffect(const std::string& key) {
    if (!SoundTemplate::Tem(key)) {
        Log::Warning("确认音效配置表！key不存在{}", key);
    } else if (const auto info = Resolve(key)) {
        // Playing a key again overwrites its id, so StopEffect and the queries then reach the
        // latest effect alone.
        sSoundKeys[key] = Sound2D::PlayEffect(info->clipResName, info->isLoop, info->delay, info->volume);
    }
}

// The caller supplies the settings, so the other resolver is asked for just the clip name, and the
// key need not be in SoundTemplate.
void SampleSound2D::PlayEffect(const std::string& key, bool isLoop, float delay, float volume) {
    if (!IsInstalled(OnKey2AudioNoParam)) return;
    std::string clipResName;
    OnKey2AudioNoParam(key, clipResName);
    if (!clipResName.empty()) sSoundKeys[key] = Sound2D::PlayEffect(clipResName, isLoop, delay, volume);
}

void SampleSound2D::Play3DEffect(const Node& obj, const std::string& key) {
    if (!SoundTemplate::Tem(key)) {
        Log::Error("确实音效配置表！{}", key);
    } else if (const auto info = Resolve(key)) {
        // No id is recorded, so StopEffect and the queries cannot find a 3D effect by its key.
        Sound3D::PlayEffect(obj, info->clipResName, info->isLoop, info->delay, info->volume);
    }
}

void SampleSound2D::StopAllEffect() {
    Sound2D::StopAllEffect();
    sSoundKeys.clear();
}

void SampleSound2D::StopEffect(const std::string& key) {
    // An unknown key passes kNoEffect on, as it does in the queries below.
    Sound2D::StopEffect(LastIdOf(key));
    sSoundKeys.erase(key);
}

bool SampleSound2D::IsEffectPlaying(const std::string& key) {
    return Sound2D::IsEffectPlaying(LastIdOf(key));
}

float SampleSound2D::GetEffectTime(const std::string& key) {
    return Sound2D::GetEffectTime(LastIdOf(key));
}

Ref<AudioSource> SampleSound2D::QueryEffect(const std::string& key) {
    return Sound2D::QueryEffect(LastIdOf(key));
}

// Does not consult SoundTemplate, and of the resolved settings uses only the clip and volume, not
// loop or delay.
void SampleSound2D::PlayBackground(const std::string& key, float fadeInDuration) {
    if (const auto info = Resolve(key)) Sound2D::PlayBackground(info->clipResName, info->volume, fadeInDuration);
}

Ref<AudioSource> SampleSound2D::GetBackground() {
    return Sound2D::GetBackground();
}

void SampleSound2D::StopBackground() {
    Sound2D::StopBackground();
}

bool SampleSound2D::IsSoundEffectMute() {
    return Sound2D::IsSoundEffectMute();
}

void SampleSound2D::SetIsSoundEffectMute(bool mute) {
    Sound2D::SetIsSoundEffectMute(mute);
}

bool SampleSound2D::IsBackgroundMute() {
    return Sound2D::IsBackgroundMute();
}

void SampleSound2D::SetIsBackgroundMute(bool mute) {
    Sound2D::SetIsBackgroundMute(mute);
}
