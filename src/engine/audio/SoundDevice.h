#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

class WaveReader;

// Where sound is mixed and heard. It only obeys: nothing about the game is ever read back from it. One at a time.
class SoundDevice {
public:
    class Buffer;
    class Voice;

    static constexpr int kLoopbackRate = 44100;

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
    struct Handles;

    explicit SoundDevice(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> _handles;
    bool _paused = false;
};

// A sound for voices to play: samples that the device holds, or a file that each voice reads as it goes.
class SoundDevice::Buffer {
public:
    // Opens the file anew, for one voice.
    using Opener = std::function<std::unique_ptr<std::istream>()>;

    // Takes all of the reader's samples.
    Buffer(std::shared_ptr<SoundDevice> device, WaveReader& reader);
    // Takes none: a long track is read a little ahead of where it is heard.
    Buffer(std::shared_ptr<SoundDevice> device, Opener open);
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer();

private:
    friend class Voice;

    explicit Buffer(std::shared_ptr<SoundDevice> device) : _device(std::move(device)) {}

    std::shared_ptr<SoundDevice> _device;
    std::vector<unsigned> _pieces;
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
    // Once a frame: a voice that reads its file replaces what it has played. A file that fails ends it there.
    void ReadAhead();

private:
    class Stream;

    std::shared_ptr<const Buffer> _buffer;
    std::unique_ptr<Stream> _stream;
    unsigned _name = 0;
};
