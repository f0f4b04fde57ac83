#pragma once

#include <memory>
#include <string>

#include "engine/audio/SoundDevice.h"

// A sound that sources can play. Its samples live in the sound device, and without one nowhere. Get one from
// Audio::Clip.
struct AudioClip {
    std::string path;  // the resource path of a .wav file
    double seconds = 0;
    std::shared_ptr<const SoundDevice::Buffer> buffer;
};
