#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"

struct AudioClip;
class SoundDevice;

// What all audio sources share: the device, if there is one, and the clips.
class Audio {
public:
    // The resource path of each clip that a source is told to play, muted or not, when it is told.
    static inline Signal<const std::string&> clipPlayed;

    // Never null: a missing or broken file is an engine error, once, and a silent clip of no length. A short clip
    // stays loaded; music is let go with the last reference to it.
    static std::shared_ptr<const AudioClip> Clip(std::string_view path);
    // Loads every clip in a folder of the assets and below it, so that playing a short one reads no file.
    static void Preload(std::string_view folder);

    // Null when the game is silent.
    static SoundDevice* device();
    // Also forgets the clips, and resets the listener's volume.
    static void SetDevice(std::shared_ptr<SoundDevice> device);
    static void SetInBackground(bool inBackground);
};
