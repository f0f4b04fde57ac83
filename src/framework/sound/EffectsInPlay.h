#pragma once

#include <map>
#include <string>

#include "engine/core/Ref.h"

class AudioSource;

// The sound effects that have not ended yet, by ids that count up from 1.
class EffectsInPlay {
public:
    // `release` is given the source of each effect that has ended or is stopped.
    explicit EffectsInPlay(void (*release)(AudioSource&)) : _release(release) {}

    // Starts the clip on the source, muted if effects are, and gives its id.
    int Play(AudioSource& source, const std::string& clipResName, bool isLoop, float delay, float volume);
    void Stop(int id);
    void StopAll();
    void DropEnded();

    Ref<AudioSource> Find(int id) const;
    bool IsPlaying(int id) const;
    float TimeOf(int id) const;

private:
    void (*_release)(AudioSource&);
    std::map<int, Ref<AudioSource>> _sources;
    int _lastId = 0;
};
