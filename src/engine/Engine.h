#pragma once

#include <memory>
#include <string>

#include "engine/core/RandomSource.h"
#include "engine/platform/Input.h"
#include "engine/platform/Outside.h"

class EventRouter;
class SaveStore;
class Scene;

// The engine's systems and the frame that runs them. There is one at a time; it needs no screen or sound device.
class Engine {
public:
    static Engine& Get();

    explicit Engine(Outside outside);
    // Shuts down, unless that has been done.
    ~Engine();

    // Destroys the scene, with its hooks, and makes the last attempt to commit the save. When that fails, standard
    // error says what is lost and why, and the result is false. Nothing but the destructor may follow.
    bool Shutdown();

    // Loads the first scene, and any that its components ask for as they wake. Throws when one does not load.
    void Start(std::string sceneName);
    // One frame, `realDelta` seconds after the last. Does nothing in the background.
    void Frame(float realDelta);

    bool inBackground() const { return _inBackground; }
    void SetBackground(bool inBackground);

    const Outside& outside() const { return _outside; }
    DateTime wallClock() const { return _outside.wallClock(); }
    SaveStore& store() { return *_store; }
    Input& input() { return _input; }
    EventRouter& events() { return *_events; }
    // For draws that decide the game. What only decides looks has a source of its own.
    RandomSource& random() { return _random; }

    int targetFrameRate = 30;

private:
    void DeliverHostMessages();

    Outside _outside;
    Input _input;
    RandomSource _random;
    std::unique_ptr<SaveStore> _store;
    std::unique_ptr<EventRouter> _events;
    std::unique_ptr<Scene> _scene;
    bool _inBackground = false;
    bool _shutDown = false;
};
