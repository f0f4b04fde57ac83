/*
 * Plays each effect on a carrier node created for it at the position of a given node, and leaves
 * the bookkeeping by id to EffectsInPlay. When an effect is over, its carrier is destroyed, so
 * unlike in Sound2D no source is reused. SetAudioListener needs the instance that OnWake records,
 * whereas playing does not.
 */
#include "framework/sound/Sound3D.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "framework/sound/EffectsInPlay.h"

namespace {

constexpr float kMinDistance = 5;

// Destroying the whole node is right because it carries this one effect and nothing else.
EffectsInPlay sAudioEffectSources([](AudioSource& source) {
    source.Stop();
    source.node().Destroy();
});

}  // namespace

void Sound3D::SetAudioListener(Node& obj) {
    // The first call finds the listener on the instance's own node, and later calls find the one
    // kept in _listener. Both go before the new one is added, so that the old and the new do not
    // listen together.
    if (const Ref<AudioListener> first = _instance->node().Get<AudioListener>()) first->Remove();
    if (_listener) _listener->Remove();
    _listener = obj.Add<AudioListener>();
}

int Sound3D::PlayEffect(const Node& playobj, const std::string& clipResName, float delay) {
    return PlayEffect(playobj, clipResName, false, delay, 1);
}

int Sound3D::PlayEffect(const Node& playobj, const std::string& clipResName, bool isLoop, float delay, float volume) {
    Node& carrier = Scene::Get().Create("Sound3D");
    carrier.SetPosition(playobj.position());
    AudioSource& source = carrier.Add<AudioSource>();
    source.SetPositional(true);
    source.SetMinDistance(kMinDistance);
    source.playOnEnable = true;
    return sAudioEffectSources.Play(source, clipResName, isLoop, delay, volume);
}

void Sound3D::StopEffect(int id) {
    sAudioEffectSources.Stop(id);
}

void Sound3D::StopAllEffect() {
    sAudioEffectSources.StopAll();
}

bool Sound3D::IsEffectPlaying(int id) {
    return sAudioEffectSources.IsPlaying(id);
}

float Sound3D::GetEffectTime(int id) {
    return sAudioEffectSources.TimeOf(id);
}

Ref<AudioSource> Sound3D::QueryEffect(int id) {
    return sAudioEffectSources.Find(id);
}

void Sound3D::OnWake() {
    _instance = this;
}

void Sound3D::OnUpdate() {
    sAudioEffectSources.DropEnded();
}
