/*
 * Keeps slow motion and the pause from overwriting each other: while paused, the engine's scale
 * stays 0 and a new scale waits in _logicPauseBeforeTimeScale.
 */
#include "game/match/GameSpeed.h"

#include "engine/core/Time.h"

float GameSpeed::scale() {
    return _isLogicPause ? _logicPauseBeforeTimeScale : Time::scale();
}

void GameSpeed::Set(float scale) {
    if (_isLogicPause) {
        _logicPauseBeforeTimeScale = scale;
    } else {
        Time::SetScale(scale);
    }
    Time::SetFixedStep(Time::kDefaultFixedStep * scale);
}

void GameSpeed::SetPaused(bool paused) {
    // A second pause would otherwise store the scale 0, and time would stay stopped after
    // resuming.
    if (_isLogicPause == paused) return;
    _isLogicPause = paused;
    if (paused) _logicPauseBeforeTimeScale = Time::scale();
    Time::SetScale(paused ? 0 : _logicPauseBeforeTimeScale);
}
