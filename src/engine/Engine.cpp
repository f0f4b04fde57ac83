/*
 * Owns the engine's systems and runs them in a fixed order. The constructor points the static
 * ones, such as Resources and Audio, at what the Outside supplies, and the destructor detaches
 * them again. Start loads the first scene, then Frame is called repeatedly: messages first, then
 * physics, input, updates, animation and cameras, and last the scene's changes, layout and the
 * save. Shutdown empties the scene and flushes the store.
 */
#include "engine/Engine.h"

#include <fmt/ranges.h>

#include <stdexcept>

#include "engine/Components.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/motion/Animator.h"
#include "engine/motion/CameraDirector.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Physics.h"
#include "engine/platform/HostChannel.h"
#include "engine/platform/SaveStore.h"
#include "engine/platform/WebClient.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventRouter.h"
#include "engine/ui/Layout.h"

namespace {

Engine* sEngine = nullptr;

}  // namespace

Engine& Engine::Get() {
    if (!sEngine) throw std::logic_error("no engine is running");
    return *sEngine;
}

Engine::Engine(Outside outside)
    : _outside(std::move(outside)),
      _random(_outside.seeds()),
      _store(std::make_unique<SaveStore>(_outside.dataFolder)),
      _events(std::make_unique<EventRouter>()) {
    // A throw here leaves the running engine in place: sEngine and the static systems are not yet
    // touched, and no destructor runs for an object whose constructor threw.
    if (sEngine) throw std::logic_error("an engine is already running");
    sEngine = this;
    Time::Reset();
    Resources::SetFolder(_outside.assetFolder);
    Audio::SetDevice(_outside.sound);
    RegisterEngineComponents();
    _scene = std::make_unique<Scene>();
}

Engine::~Engine() {
    if (!_shutDown) Shutdown();
    // The scene goes first, while Engine::Get() still answers and the sound device and asset
    // folder are still set.
    _scene.reset();
    Audio::SetDevice(nullptr);
    Resources::SetFolder({});
    sEngine = nullptr;
}

bool Engine::Shutdown() {
    _shutDown = true;
    // The scene is cleared before the flush, so that what its components store as they are
    // destroyed is still written.
    _scene->Clear();
    Tween::Clear();
    if (_store->Flush()) return true;
    ReportNotice(fmt::format("Quitting without saving the changes to {}: {}", fmt::join(_store->unsavedKeys(), ", "),
                             _store->failure()));
    return false;
}

void Engine::Start(std::string sceneName) {
    _scene->Load(std::move(sceneName));
    // Only here is a failed load fatal; Frame ignores the result of the same call.
    if (!_scene->RunPendingLoad()) throw std::runtime_error("cannot start from the assets in " + _outside.assetFolder);
}

void Engine::Frame(float realDelta) {
    // Returning before Advance keeps the time spent in the background out of Time.
    if (_inBackground) return;

    Time::Advance(realDelta);
    DeliverHostMessages();
    if (_outside.web) _outside.web->Deliver();
    _scene->RunStarts();

    // A frame may run no fixed step or several, depending on the time gathered; Interpolate then
    // covers the share of a step left over.
    while (Time::TakeFixedStep()) {
        _scene->RunHook(Component::kFixedStep);
        Physics::Step(Time::fixedStep());
    }
    Physics::Interpolate(Time::fixedStepShare());

    _input.TakeQueued();
    _events->Route(_input);

    _scene->RunHook(Component::kUpdate);
    _scene->scheduler().Step();
    Tween::StepAll();

    Animator::StepAll();
    ParticleSystem::StepAll(Time::delta());
    _scene->RunHook(Component::kLateUpdate);
    CameraDirector::StepAll();

    _scene->RunStarts();
    _scene->RunDestruction();
    // The scene is replaced only after the frame's hooks have run. The posing and layout below
    // come later, so that they include the new scene before it is drawn.
    _scene->RunPendingLoad();
    Animator::PoseNewcomers();
    Layout::SettleAll();
    _store->Commit();
}

void Engine::SetBackground(bool inBackground) {
    // DesktopHost calls this every frame. Without this check the store would be flushed again in
    // each frame spent in the background.
    if (_inBackground == inBackground) return;
    _inBackground = inBackground;
    Audio::SetInBackground(inBackground);
    _scene->TellBackground(inBackground);
    // An app in the background may be ended without another word.
    if (inBackground) _store->Flush();
}

void Engine::DeliverHostMessages() {
    for (const HostMessage& message : _outside.host->TakeMessages()) {
        const Ref<Node> receiver = _scene->Find(message.objectName);
        if (!receiver || !receiver->Send(message.method, message.text)) {
            ReportError(
                fmt::format("\"{}\" has no receiver for the host's \"{}\"", message.objectName, message.method));
        }
    }
}
