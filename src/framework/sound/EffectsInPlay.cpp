/*
 * Keeps track of running effects by tying an id to each borrowed source. Play adds an entry, and
 * Stop hands the source to the release function and forgets it; StopAll and DropEnded both work
 * through Stop.
 */
#include "framework/sound/EffectsInPlay.h"

#include "engine/audio/AudioSource.h"
#include "framework/sound/Sound2D.h"

int EffectsInPlay::Play(AudioSource& source, const std::string& clipResName, bool isLoop, float delay, float volume) {
    // The source's last effect may have ended only this frame, and its id must not reach the new one.
    std::erase_if(_sources, [&](const auto& entry) { return entry.second == source; });
    // Counted up first, so 0 is never the first id and can mean no effect.
    const int id = ++_lastId;
    _sources[id] = source;
    source.SetClip(clipResName);
    source.SetLoop(isLoop);
    source.SetMute(Sound2D::IsSoundEffectMute());
    source.SetVolume(volume);
    source.Play(delay);
    return id;
}

void EffectsInPlay::Stop(int id) {
    if (const Ref<AudioSource> source = Find(id)) _release(*source);
    _sources.erase(id);
}

void EffectsInPlay::StopAll() {
    while (!_sources.empty()) Stop(_sources.begin()->first);
}

void EffectsInPlay::DropEnded() {
    for (auto entry = _sources.begin(); entry != _sources.end();) {
        // The iterator moves on before Stop erases the entry, which would invalidate it.
        const int id = (entry++)->first;
        if (!IsPlaying(id)) Stop(id);
    }
}

Ref<AudioSource> EffectsInPlay::Find(int id) const {
    const auto found = _sources.find(id);
    return found == _sources.end() ? nullptr : found->second;
}

bool EffectsInPlay::IsPlaying(int id) const {
    const Ref<AudioSource> source = Find(id);
    return source && source->IsPlaying();
}

float EffectsInPlay::TimeOf(int id) const {
    const Ref<AudioSource> source = Find(id);
    // An id that has ended or never existed gives 0.
    return source ? source->time() : 0;
}
