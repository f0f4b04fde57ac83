#pragma once

#include <utility>
#include <vector>

#include "engine/core/Math.h"

struct PointerInput {
    enum class Kind { Down, Move, Up };

    Kind kind = Kind::Move;
    Vec2 point{0};  // canvas units from the lower left
};

// What the player did. The window and the tools queue it at any time, and the next frame sees it.
class Input {
public:
    void QueuePointer(PointerInput input) { _queuedPointer.push_back(input); }
    void QueueBackKey() { _backKeyQueued = true; }
    void QueueReloadKey() { _reloadKeyQueued = true; }  // F5

    // Of the present frame.
    const std::vector<PointerInput>& pointer() const { return _pointer; }
    bool backKeyPressed() const { return _backKeyPressed; }
    bool reloadKeyPressed() const { return _reloadKeyPressed; }

private:
    friend class Engine;

    void TakeQueued() {
        _pointer = std::exchange(_queuedPointer, {});
        _backKeyPressed = std::exchange(_backKeyQueued, false);
        _reloadKeyPressed = std::exchange(_reloadKeyQueued, false);
    }

    std::vector<PointerInput> _queuedPointer, _pointer;
    bool _backKeyQueued = false;
    bool _backKeyPressed = false;
    bool _reloadKeyQueued = false;
    bool _reloadKeyPressed = false;
};
