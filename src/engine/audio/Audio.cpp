/*
 * Loads sound clips, shares them by path and holds the one sound device. sClips finds a clip
 * without keeping it alive, while sKeptClips holds on to the short ones. ReadInto fills a clip
 * from its file, and Clip is the way in for both sources and Preload.
 */
#include "engine/audio/Audio.h"

#include <fstream>
#include <map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/Wave.h"
#include "engine/scene/Resources.h"

namespace {

constexpr double kLongestKeptSeconds = 5;
constexpr std::string_view kExtension = ".wav";

std::shared_ptr<SoundDevice> sDevice;
std::map<std::string, std::weak_ptr<const AudioClip>, std::less<>> sClips;
std::vector<std::shared_ptr<const AudioClip>> sKeptClips;

// Without a device, and for a track, no more of the file is read than tells its length.
void ReadInto(AudioClip& clip, const std::string& file) {
    std::ifstream stream = Resources::Open(file);
    try {
        WaveReader reader(stream);
        clip.seconds = reader.seconds();
        if (!sDevice) return;
        SoundDevice::Buffer::Opener open;
        // A clip of 4 seconds gets no opener, so its buffer reads all the samples now. One of 90
        // seconds gets an opener, and each voice then opens the file for itself.
        if (clip.seconds > kLongestKeptSeconds) {
            open = [file] { return std::make_unique<std::ifstream>(Resources::Open(file)); };
        }
        clip.buffer = std::make_shared<SoundDevice::Buffer>(sDevice, reader, std::move(open));
    } catch (const std::runtime_error& error) {
        throw AssetError(fmt::format("{}: {}", file, error.what()));
    }
}

std::shared_ptr<const AudioClip> LoadClip(std::string_view path) {
    const auto clip = std::make_shared<AudioClip>();
    clip->path = path;
    // A failed read still gives a clip. If its length was never read it stays at 0 seconds, counts
    // as short and is kept, so the bad file is not tried again at the next call.
    RunGuarded([&] { ReadInto(*clip, fmt::format("{}{}", path, kExtension)); });
    return clip;
}

}  // namespace

std::shared_ptr<const AudioClip> Audio::Clip(std::string_view path) {
    std::weak_ptr<const AudioClip>& known = sClips[std::string(path)];
    if (auto clip = known.lock()) return clip;
    const auto clip = LoadClip(path);
    known = clip;
    if (clip->seconds <= kLongestKeptSeconds) sKeptClips.push_back(clip);
    return clip;
}

void Audio::Preload(std::string_view folder) {
    for (const std::string& path : Resources::List(folder, kExtension)) Clip(path);
}

SoundDevice* Audio::device() {
    return sDevice.get();
}

void Audio::SetDevice(std::shared_ptr<SoundDevice> device) {
    // A buffer belongs to the device it was made for, so the clips go with the old one. A source
    // that still holds a clip keeps that buffer and its device alive.
    sClips.clear();
    sKeptClips.clear();
    sDevice = std::move(device);
    AudioListener::SetVolume(1);
}

void Audio::SetInBackground(bool inBackground) {
    if (sDevice) sDevice->SetPaused(inBackground);
}
