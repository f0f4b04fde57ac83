#pragma once

#include <string>

#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

// An engine with one canvas, whose middle is at (540, 960).
class CanvasTest : public EngineTest {
protected:
    static constexpr Vec2 kMiddle = Canvas::kSize / 2.0f;

    // Fills the canvas and runs a frame.
    void Show(const std::string& content) {
        _canvas = Make("<Node><Canvas/>" + content + "</Node>");
        Step();
    }
    Node& Find(std::string_view path) { return *_canvas->FindPath(path); }

    // Runs a frame with one pointer event, at an offset from the middle.
    void Point(PointerInput::Kind kind, Vec2 offset) {
        engine().input().QueuePointer({kind, kMiddle + offset});
        Step();
    }
    void Down(Vec2 offset) { Point(PointerInput::Kind::Down, offset); }
    void Move(Vec2 offset) { Point(PointerInput::Kind::Move, offset); }
    void Up(Vec2 offset) { Point(PointerInput::Kind::Up, offset); }

private:
    Ref<Node> _canvas;
};
