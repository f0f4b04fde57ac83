#include "engine/motion/CameraNoise.h"

#include "engine/core/RandomSource.h"
#include "engine/motion/Ease.h"
#include "engine/scene/Registry.h"

namespace {

constexpr int kChannels = 6;

// Smooth and within ±1. It changes side at each whole phase, so that even a short shake is felt.
float Noise(int channel, double phase) {
    constexpr float kWeakest = 0.3f;
    const auto peak = [channel](std::uint64_t index) {
        RandomSource random(index * kChannels + static_cast<std::uint64_t>(channel));
        return random.Between(kWeakest, 1) * (index % 2 == 0 ? 1.0f : -1.0f);
    };
    // Each channel has a pace of its own, or they would all swing along one line.
    constexpr double kPaces[kChannels] = {1, 1.23, 0.87, 1.11, 0.79, 0.93};
    phase *= kPaces[channel];
    const auto index = static_cast<std::uint64_t>(phase);
    return Lerp(peak(index), peak(index + 1), Eased(Ease::InOutSine, static_cast<float>(phase - std::floor(phase))));
}

Vec3 Noise3(int firstChannel, double phase) {
    return {Noise(firstChannel, phase), Noise(firstChannel + 1, phase), Noise(firstChannel + 2, phase)};
}

}  // namespace

void CameraNoise::Describe(TypeBuilder<CameraNoise>& type) {
    type.Field("amplitudeGain", &CameraNoise::amplitudeGain);
    type.Field("frequencyGain", &CameraNoise::frequencyGain);
    type.Field("position", &CameraNoise::_positionAmplitude);
    type.Field("rotation", &CameraNoise::_rotationAmplitude);
    type.Field("frequency", &CameraNoise::_frequency);
}

void CameraNoise::Shake(Shot& shot, float seconds) {
    if (amplitudeGain == 0) return;
    _phase += std::abs(seconds * _frequency * frequencyGain);
    shot.position += shot.rotation * (Noise3(0, _phase) * _positionAmplitude * amplitudeGain);
    shot.rotation = shot.rotation * FromEuler(Noise3(3, _phase) * _rotationAmplitude * amplitudeGain);
}
