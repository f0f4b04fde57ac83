#pragma once

#include <cstdint>

// The frame's clock, in seconds. Game time is real time multiplied by the time scale.
class Time {
public:
    static constexpr float kDefaultFixedStep = 0.02f;

    static std::int64_t frame() { return sState.frame; }
    static double now() { return sState.now; }
    static double realNow() { return sState.realNow; }
    // A change of the scale shows in `delta` from the next frame on.
    static float delta() { return sState.delta; }
    static float realDelta() { return sState.realDelta; }

    static float scale() { return sState.scale; }
    static void SetScale(float scale);
    static float fixedStep() { return sState.fixedStep; }
    static void SetFixedStep(float seconds);
    // How far game time has got from the last fixed step to the next, from 0 to 1.
    static float fixedStepShare();

    // Whether `moment` has come on a clock that reads `clock`, forgiving the rounding of summed frame times.
    static bool HasReached(double clock, double moment) { return clock + kTolerance >= moment; }

private:
    friend class Engine;

    static constexpr double kTolerance = 1e-5;

    struct State {
        std::int64_t frame = 0;
        double now = 0, realNow = 0, unstepped = 0;
        float delta = 0, realDelta = 0, scale = 1, fixedStep = kDefaultFixedStep;
    };

    static void Reset();
    static void Advance(float realDelta);
    // True when game time has earned another fixed step, which is then counted as taken.
    static bool TakeFixedStep();

    static State sState;
};
