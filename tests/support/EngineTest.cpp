/*
 * Owns the engine of a test and advances it frame by frame. The error trap is declared before the
 * engine and so outlives it, which lets it catch errors raised during shutdown.
 */
#include "support/EngineTest.h"

#include "engine/scene/Template.h"

Outside EngineTest::DefaultOutside() {
    Outside outside;
    outside.assetFolder = AssetsBesideExecutable();
    return outside;
}

EngineTest::EngineTest(Outside outside) : _engine(std::make_unique<Engine>(std::move(outside))) {}

void EngineTest::Restart(Outside outside) {
    // The old engine goes first; assigning directly would build the new one while the old still
    // lived.
    _engine.reset();
    _engine = std::make_unique<Engine>(std::move(outside));
}

void EngineTest::Step(int frames, float delta) {
    for (int i = 0; i < frames; ++i) _engine->Frame(delta);
}

void EngineTest::StepSeconds(float seconds) {
    // Rounding gives whole frames: 0.25 seconds make 15.
    Step(RoundToInt(seconds / kFrame));
}

Node& EngineTest::Make(std::string_view xml, Ref<Node> parent) {
    return Template::Parse(xml, "Test")->Instantiate(parent);
}
