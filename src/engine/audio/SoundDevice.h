#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

class WaveReader;

// Where sound is mixed and heard. It only obeys: nothing about the game is ever read back from it. One at a time.
// The mix is made here, on the machine's sound thread, and the machine's device only plays it.
class SoundDevice {
public:
    class Buffer;
    class Voice;

    // Of the mix. A clip at another rate is played at its own speed, by the nearest sample.
    static constexpr int kMixRate = 44100;

    // The machine's own. Without one it gives null, after a line on standard error.
    static std::shared_ptr<SoundDevice> Open();
    // One that plays to nobody, and moves on only through `Mix`.
    static std::shared_ptr<SoundDevice> OpenLoopback();

    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    // Silences every voice and holds it where it is.
    void SetPaused(bool paused);
    void SetVolume(float volume);
    void PlaceListener(Vec3 position, Quat rotation);

    // For a loopback device: the next stretch of sound, as left and right pairs.
    std::vector<Vec2> Mix(float seconds);

private:
    struct Playing;

    SoundDevice() = default;

    // Adds every voice to the frames. The caller holds the lock.
    void MixInto(std::span<Vec2> frames);
    Vec2 GainsOf(const Playing& playing) const;

    std::mutex _lock;  // over all below: the sound thread mixes while the game changes its voices
    std::vector<std::shared_ptr<Playing>> _playing;
    float _volume = 1;
    Vec3 _listenerPosition{0};
    Quat _listenerRotation{1, 0, 0, 0};
    bool _paused = false;
    std::uint32_t _output = 0;  // the machine's device; 0 for a loopback one
};

// A sound for voices to play: samples held in memory, or a file that each voice reads as it goes.
class SoundDevice::Buffer {
public:
    // Opens the file anew, for one voice.
    using Opener = std::function<std::unique_ptr<std::istream>()>;

    // Takes all of the reader's samples; or, given an opener, none: a long track is read a little ahead of where it
    // is heard.
    Buffer(std::shared_ptr<SoundDevice> device, WaveReader& reader, Opener open = {});
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

private:
    friend class SoundDevice;
    friend class Voice;

    std::shared_ptr<SoundDevice> _device;
    int _channels = 1;
    int _sampleRate = kMixRate;
    std::vector<std::int16_t> _samples;  // interleaved
    Opener _open;
};

// One playing of a buffer, which ends at the latest when this is destroyed. With every voice of the device taken,
// it is silent.
class SoundDevice::Voice {
public:
    struct Settings {
        float gain = 1;
        bool loop = false;
        std::optional<Vec3> position;  // none: at the listener, wherever that is
        float minDistance = 1;
    };

    Voice(std::shared_ptr<const Buffer> buffer, const Settings& settings);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void Apply(const Settings& settings);
    // Once a frame: a voice that reads its file reads what it will play next. A file that fails ends it there.
    void ReadAhead();

private:
    std::shared_ptr<const Buffer> _buffer;
    std::shared_ptr<Playing> _playing;  // null when every voice was taken
    std::unique_ptr<std::istream> _file;
    std::unique_ptr<WaveReader> _reader;
};
