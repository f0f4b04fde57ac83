#include "engine/audio/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <istream>
#include <stdexcept>

#include "engine/audio/Wave.h"
#include "engine/core/Log.h"

namespace {

constexpr std::size_t kFramesInPiece = 16384;
// Pieces that a streamed voice has ahead of it: about a second and a half, more than the longest frame.
constexpr int kPiecesAhead = 4;

// The mixer's space is right-handed.
Vec3 ToMixer(Vec3 v) {
    return {v.x, v.y, -v.z};
}

// The system's sound libraries write many lines of their own to standard error when they find no card.
ALCdevice* OpenQuietly() {
    const int kept = dup(STDERR_FILENO);
    const int sink = open("/dev/null", O_WRONLY);
    if (kept >= 0) dup2(sink, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(kept, STDERR_FILENO);
    close(sink);
    close(kept);
    return device;
}

}  // namespace

struct SoundDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;

    Handles(ALCdevice* opened, const ALCint* attributes) : device(opened) {
        if (device) context = alcCreateContext(device, attributes);
        if (context) alcMakeContextCurrent(context);
    }
    ~Handles() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }
};

std::shared_ptr<SoundDevice> SoundDevice::Open() {
    auto handles = std::make_unique<Handles>(OpenQuietly(), nullptr);
    if (handles->context) return std::shared_ptr<SoundDevice>(new SoundDevice(std::move(handles)));
    ReportNotice("There is no sound device, so the game is silent.");
    return nullptr;
}

std::shared_ptr<SoundDevice> SoundDevice::OpenLoopback() {
    constexpr ALCint kFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                  ALC_STEREO_SOFT,
                                  ALC_FORMAT_TYPE_SOFT,
                                  ALC_FLOAT_SOFT,
                                  ALC_FREQUENCY,
                                  kLoopbackRate,
                                  0};
    auto handles = std::make_unique<Handles>(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
    if (!handles->context) throw std::runtime_error("the loopback sound device does not open");
    return std::shared_ptr<SoundDevice>(new SoundDevice(std::move(handles)));
}

SoundDevice::SoundDevice(std::unique_ptr<Handles> handles) : _handles(std::move(handles)) {}

SoundDevice::~SoundDevice() = default;

void SoundDevice::SetPaused(bool paused) {
    _paused = paused;
    (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_handles->device);
}

void SoundDevice::SetVolume(float volume) {
    alListenerf(AL_GAIN, volume);
}

void SoundDevice::PlaceListener(Vec3 position, Quat rotation) {
    const Vec3 place = ToMixer(position);
    const Vec3 axes[] = {ToMixer(rotation * kForward), ToMixer(rotation * kUp)};
    alListenerfv(AL_POSITION, &place.x);
    alListenerfv(AL_ORIENTATION, &axes[0].x);
}

std::vector<Vec2> SoundDevice::Mix(float seconds) {
    const int count = RoundToInt(seconds * kLoopbackRate);
    std::vector<Vec2> frames(count, Vec2(0));
    if (!_paused) alcRenderSamplesSOFT(_handles->device, frames.data(), count);
    return frames;
}

// Delegating makes the destructor run when the file fails halfway.
SoundDevice::Buffer::Buffer(std::shared_ptr<SoundDevice> device, WaveReader& reader) : Buffer(std::move(device)) {
    while (!reader.atEnd()) {
        const Wave wave = reader.Read(kFramesInPiece);
        alGenBuffers(1, &_pieces.emplace_back());
        alBufferData(_pieces.back(), wave.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, wave.samples.data(),
                     static_cast<ALsizei>(wave.samples.size() * sizeof(std::int16_t)), wave.sampleRate);
    }
}

SoundDevice::Buffer::Buffer(std::shared_ptr<SoundDevice> device, Opener open) : Buffer(std::move(device)) {
    _open = std::move(open);
}

SoundDevice::Buffer::~Buffer() {
    alDeleteBuffers(static_cast<ALsizei>(_pieces.size()), _pieces.data());
}

// The file of a streamed voice, and the device's pieces that it fills in turn.
class SoundDevice::Voice::Stream {
public:
    explicit Stream(const Buffer::Opener& open) : _file(open()), _reader(*_file) {
        alGenBuffers(kPiecesAhead, _pieces.data());
        _free.assign(_pieces.begin(), _pieces.end());
    }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ~Stream() { alDeleteBuffers(kPiecesAhead, _pieces.data()); }

    bool loop = false;

    // Takes back the pieces that the source has played, and queues as many as the file still has.
    void Refill(unsigned source) {
        ALint played = 0;
        alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
        for (; played > 0; --played) alSourceUnqueueBuffers(source, 1, &_free.emplace_back());
        while (!_free.empty() && !_ended) {
            if (_reader.atEnd() && loop) _reader.Rewind();
            if (_reader.atEnd()) break;
            const Wave wave = _reader.Read(kFramesInPiece);
            alBufferData(_free.back(), wave.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, wave.samples.data(),
                         static_cast<ALsizei>(wave.samples.size() * sizeof(std::int16_t)), wave.sampleRate);
            alSourceQueueBuffers(source, 1, &_free.back());
            _free.pop_back();
        }
    }

    void End() { _ended = true; }

private:
    std::unique_ptr<std::istream> _file;
    WaveReader _reader;
    std::array<unsigned, kPiecesAhead> _pieces{};
    std::vector<unsigned> _free;
    bool _ended = false;
};

SoundDevice::Voice::Voice(std::shared_ptr<const Buffer> buffer, const Settings& settings) : _buffer(std::move(buffer)) {
    alGenSources(1, &_name);
    if (!_name) return;
    if (_buffer->_open) {
        _stream = std::make_unique<Stream>(_buffer->_open);
        _stream->loop = settings.loop;
        _stream->Refill(_name);
    } else {
        alSourceQueueBuffers(_name, static_cast<ALsizei>(_buffer->_pieces.size()), _buffer->_pieces.data());
    }
    // Stereo goes to the two speakers as it is, not as two sounds in the room.
    alSourcei(_name, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    Apply(settings);
    alSourcePlay(_name);
}

SoundDevice::Voice::~Voice() {
    // The source lets go of its pieces before they are deleted.
    if (_name) alDeleteSources(1, &_name);
}

void SoundDevice::Voice::ReadAhead() {
    if (!_stream || !_name) return;
    try {
        _stream->Refill(_name);
    } catch (const std::runtime_error& error) {
        _stream->End();
        ReportError(std::string("a track stops early: ") + error.what());
    }
    // A source that ran dry while the game was held up goes on from where it stopped.
    ALint state = 0, queued = 0;
    alGetSourcei(_name, AL_SOURCE_STATE, &state);
    alGetSourcei(_name, AL_BUFFERS_QUEUED, &queued);
    if (state == AL_STOPPED && queued > 0) alSourcePlay(_name);
}

void SoundDevice::Voice::Apply(const Settings& settings) {
    if (!_name) return;
    const Vec3 place = ToMixer(settings.position.value_or(kZero));
    alSourcef(_name, AL_GAIN, settings.gain);
    // A streamed voice goes round by reading its file again.
    if (_stream) _stream->loop = settings.loop;
    alSourcei(_name, AL_LOOPING, settings.loop && !_stream);
    alSourcei(_name, AL_SOURCE_RELATIVE, !settings.position);
    alSourcefv(_name, AL_POSITION, &place.x);
    alSourcef(_name, AL_REFERENCE_DISTANCE, settings.minDistance);
}
