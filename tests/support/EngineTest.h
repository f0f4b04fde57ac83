#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string_view>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "support/ErrorTrap.h"

// An engine with an empty scene and the built assets, stepped by hand.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    static Outside DefaultOutside();

    explicit EngineTest(Outside outside = DefaultOutside());

    // Replaces the engine, for a test that needs another outside.
    void Restart(Outside outside);
    void Step(int frames = 1, float delta = kFrame);
    void StepSeconds(float seconds);
    // Instantiates a template that is written in the test.
    Node& Make(std::string_view xml, Ref<Node> parent = nullptr);
    std::vector<std::string> TakeErrors() { return _errors.Take(); }

    Engine& engine() { return *_engine; }
    Scene& scene() { return Scene::Get(); }

private:
    ErrorTrap _errors;
    std::unique_ptr<Engine> _engine;
};

MATCHER_P2(NearVector, expected, tolerance, "") {
    *result_listener << "which is";
    for (int i = 0; i < arg.length(); ++i) *result_listener << ' ' << arg[i];
    return glm::distance(arg, expected) <= tolerance;
}
