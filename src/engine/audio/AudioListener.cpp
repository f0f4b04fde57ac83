/*
 * Holds the volume of all sound, which is remembered even without a device, and passes the
 * listener node's position and rotation to the device in each late update.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/Audio.h"
#include "engine/audio/SoundDevice.h"
#include "engine/scene/Node.h"

namespace {

float sVolume = 1;

}  // namespace

float AudioListener::volume() {
    return sVolume;
}

void AudioListener::SetVolume(float volume) {
    sVolume = Clamp01(volume);
    if (SoundDevice* device = Audio::device()) device->SetVolume(sVolume);
}

void AudioListener::Place() const {
    if (SoundDevice* device = Audio::device()) device->PlaceListener(node().position(), node().rotation());
}
