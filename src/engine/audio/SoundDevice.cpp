#include "engine/audio/SoundDevice.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <deque>
#include <istream>
#include <numbers>
#include <stdexcept>

#include "engine/audio/Wave.h"
#include "engine/core/Log.h"

namespace {

constexpr std::size_t kFramesInPiece = 16384;
// What a streamed voice has read ahead of where it is heard: about a second and a half, more than the longest frame.
constexpr std::size_t kFramesAhead = 4 * kFramesInPiece;
constexpr std::size_t kMostVoices = 64;
constexpr int kOutputFrames = 1024;  // a fortieth of a second
constexpr float kFullSample = 32768;

// Opens the machine's device, or gives 0. The system's sound libraries write many lines of their own to standard
// error when they find no card.
SDL_AudioDeviceID OpenQuietly(void* mixer, SDL_AudioCallback fill) {
    const int kept = dup(STDERR_FILENO);
    const int sink = open("/dev/null", O_WRONLY);
    if (kept >= 0) dup2(sink, STDERR_FILENO);
    SDL_AudioDeviceID output = 0;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // The device converts the mix to whatever it plays.
        const SDL_AudioSpec wanted{.freq = SoundDevice::kMixRate,
                                   .format = AUDIO_F32SYS,
                                   .channels = 2,
                                   .samples = kOutputFrames,
                                   .callback = fill,
                                   .userdata = mixer};
        output = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (output == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    dup2(kept, STDERR_FILENO);
    close(sink);
    close(kept);
    return output;
}

}  // namespace

// A voice as the mixer sees it.
struct SoundDevice::Playing {
    const Buffer* buffer;  // kept by the voice, which outlives this
    Voice::Settings settings;
    int channels = 1;
    double step = 1;    // frames of the clip to one of the mix
    double cursor = 0;  // in the clip's frames: into the samples, or into the first piece of a streamed voice
    bool streamed = false;
    std::deque<std::vector<std::int16_t>> pieces;  // of a streamed voice, in the order they are heard
    bool fileDone = false;                         // a streamed voice has all its pieces
    bool ended = false;                            // nothing more will be heard

    std::span<const std::int16_t> Samples() const {
        if (!streamed) return buffer->_samples;
        return pieces.empty() ? std::span<const std::int16_t>() : pieces.front();
    }

    // The frame under the cursor, or none when there is nothing to be heard: yet, for a stream that ran dry.
    std::optional<Vec2> Next() {
        for (;;) {
            const std::span samples = Samples();
            const std::size_t frames = samples.size() / channels;
            if (const auto at = static_cast<std::size_t>(cursor); at < frames) {
                cursor += step;
                const float left = samples[at * channels] / kFullSample;
                return Vec2(left, channels == 2 ? samples[at * channels + 1] / kFullSample : left);
            }
            if (streamed && !pieces.empty()) {
                cursor -= static_cast<double>(frames);
                pieces.pop_front();
                continue;
            }
            if (streamed || frames == 0 || !settings.loop) {
                ended = !streamed || fileDone;
                return std::nullopt;
            }
            cursor = std::fmod(cursor, static_cast<double>(frames));
        }
    }

    std::size_t FramesAhead() const {
        std::size_t frames = 0;
        for (const auto& piece : pieces) frames += piece.size() / channels;
        return frames - std::min(frames, static_cast<std::size_t>(cursor));
    }
};

std::shared_ptr<SoundDevice> SoundDevice::Open() {
    std::shared_ptr<SoundDevice> device(new SoundDevice());
    const auto fill = [](void* self, Uint8* stream, int bytes) {
        auto& mixer = *static_cast<SoundDevice*>(self);
        const std::span frames(reinterpret_cast<Vec2*>(stream), bytes / sizeof(Vec2));
        std::ranges::fill(frames, Vec2(0));
        const std::scoped_lock held(mixer._lock);
        mixer.MixInto(frames);
    };
    device->_output = OpenQuietly(device.get(), fill);
    if (device->_output == 0) {
        ReportNotice("There is no sound device, so the game is silent.");
        return nullptr;
    }
    SDL_PauseAudioDevice(device->_output, 0);
    return device;
}

std::shared_ptr<SoundDevice> SoundDevice::OpenLoopback() {
    return std::shared_ptr<SoundDevice>(new SoundDevice());
}

SoundDevice::~SoundDevice() {
    if (_output == 0) return;
    SDL_CloseAudioDevice(_output);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::SetPaused(bool paused) {
    if (_output) SDL_PauseAudioDevice(_output, paused ? 1 : 0);
    const std::scoped_lock held(_lock);
    _paused = paused;
}

void SoundDevice::SetVolume(float volume) {
    const std::scoped_lock held(_lock);
    _volume = volume;
}

void SoundDevice::PlaceListener(Vec3 position, Quat rotation) {
    const std::scoped_lock held(_lock);
    _listenerPosition = position;
    _listenerRotation = rotation;
}

std::vector<Vec2> SoundDevice::Mix(float seconds) {
    std::vector<Vec2> frames(RoundToInt(seconds * kMixRate), Vec2(0));
    const std::scoped_lock held(_lock);
    if (!_paused) MixInto(frames);
    return frames;
}

void SoundDevice::MixInto(std::span<Vec2> frames) {
    for (const auto& playing : _playing) {
        if (playing->ended) continue;
        const Vec2 gains = GainsOf(*playing) * _volume;
        for (Vec2& frame : frames) {
            const std::optional<Vec2> next = playing->Next();
            if (!next) break;
            frame += *next * gains;
        }
    }
    for (Vec2& frame : frames) frame = glm::clamp(frame, -1.0f, 1.0f);
}

// Stereo goes to the two speakers as it is. Mono is panned by its side of the listener, keeping its power, and
// fades as the inverse of its distance beyond the minimum.
Vec2 SoundDevice::GainsOf(const Playing& playing) const {
    const Voice::Settings& settings = playing.settings;
    if (playing.channels == 2) return Vec2(settings.gain);
    float side = 0, fading = 1;
    if (settings.position) {
        const Vec3 toSource = Inverse(_listenerRotation) * (*settings.position - _listenerPosition);
        const float distance = glm::length(toSource);
        if (distance > 0) side = toSource.x / distance;
        fading = settings.minDistance / std::max(distance, settings.minDistance);
    }
    const float angle = (side + 1) * std::numbers::pi_v<float> / 4;
    return Vec2(std::cos(angle), std::sin(angle)) * (settings.gain * fading);
}

SoundDevice::Buffer::Buffer(std::shared_ptr<SoundDevice> device, WaveReader& reader, Opener open)
    : _device(std::move(device)),
      _channels(reader.channels()),
      _sampleRate(reader.sampleRate()),
      _open(std::move(open)) {
    if (!_open) _samples = reader.Read(SIZE_MAX).samples;
}

SoundDevice::Voice::Voice(std::shared_ptr<const Buffer> buffer, const Settings& settings) : _buffer(std::move(buffer)) {
    SoundDevice& device = *_buffer->_device;
    auto playing = std::make_shared<Playing>(Playing{.buffer = _buffer.get(),
                                                     .settings = settings,
                                                     .channels = _buffer->_channels,
                                                     .step = static_cast<double>(_buffer->_sampleRate) / kMixRate,
                                                     .streamed = static_cast<bool>(_buffer->_open)});
    if (playing->streamed) {
        _file = _buffer->_open();
        _reader = std::make_unique<WaveReader>(*_file);
    }
    {
        const std::scoped_lock held(device._lock);
        const auto heard = [](const auto& other) { return !other->ended; };
        if (static_cast<std::size_t>(std::ranges::count_if(device._playing, heard)) >= kMostVoices) return;
        device._playing.push_back(playing);
    }
    _playing = std::move(playing);
    ReadAhead();
}

SoundDevice::Voice::~Voice() {
    if (!_playing) return;
    SoundDevice& device = *_buffer->_device;
    const std::scoped_lock held(device._lock);
    std::erase(device._playing, _playing);
}

void SoundDevice::Voice::Apply(const Settings& settings) {
    if (!_playing) return;
    const std::scoped_lock held(_buffer->_device->_lock);
    _playing->settings = settings;
}

// The file is read outside the lock, so that the sound thread never waits for it.
void SoundDevice::Voice::ReadAhead() {
    if (!_reader || !_playing) return;
    std::mutex& lock = _buffer->_device->_lock;
    try {
        for (;;) {
            bool loop = false;
            {
                const std::scoped_lock held(lock);
                if (_playing->ended || _playing->FramesAhead() >= kFramesAhead) return;
                loop = _playing->settings.loop;
            }
            if (_reader->atEnd() && loop) _reader->Rewind();
            const bool done = _reader->atEnd();
            Wave wave = done ? Wave() : _reader->Read(kFramesInPiece);
            const std::scoped_lock held(lock);
            _playing->fileDone = done;
            if (done) return;
            _playing->pieces.push_back(std::move(wave.samples));
        }
    } catch (const std::runtime_error& error) {
        ReportError(std::string("a track stops early: ") + error.what());
        _reader.reset();
        const std::scoped_lock held(lock);
        _playing->fileDone = true;
    }
}
