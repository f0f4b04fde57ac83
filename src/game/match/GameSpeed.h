#pragma once

// The time scale, as slow motions and the pause share it.
class GameSpeed {
public:
    // During a pause, the scale that will come back.
    static float scale();
    // The physics step follows, so that slow motion stays smooth. A pause holds the new scale back until it ends.
    static void Set(float scale);
    static void SetPaused(bool paused);

private:
    static inline bool _isLogicPause = false;
    static inline float _logicPauseBeforeTimeScale = 1;
};
