#pragma once

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/RecordingHost.h"
#include "framework/sdk/VexaApplicationImp.h"
#include "support/EngineTest.h"

// The framework without the game: an application object on the recording host, sound by key, and the two canvases.
class FrameworkTest : public EngineTest {
protected:
    FrameworkTest();
    ~FrameworkTest() override;

    // Begins again with another outside, whose host is replaced.
    void StartWith(Outside outside);

    // Each queues the event and runs a frame.
    void Pointer(PointerInput::Kind kind, Vec2 point);
    void Message(std::string name, std::string text = {});

    // The host calls since the last asking, with the kinds of their arguments: `bool Ask('text', 3, 4L, 0.5f, null)`.
    std::vector<std::string> TakeCalls();
    int TimesPlayed(const std::string& soundKey) const;

    const std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
    Ref<VexaApplicationImp> app;
    Ref<Node> canvas;

private:
    void NoteClip(const std::string& clip) { _clips.push_back(clip); }

    std::vector<std::string> _clips;
};
