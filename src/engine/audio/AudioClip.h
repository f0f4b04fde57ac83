#pragma once

#include <memory>
#include <string>

#include "engine/audio/SoundDevice.h"

// A sound that sources can play. A short one's samples live in the sound device, a track's stay in its file, and
// without a device there are none. Get one from Audio::Clip.
struct AudioClip {
    std::string path;  // the resource path of a .wav file
    double seconds = 0;
    std::shared_ptr<const SoundDevice::Buffer> buffer;
};
