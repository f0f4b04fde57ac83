/*
 * Adds each frame's time to the clocks and to a store of unstepped game time, which TakeFixedStep
 * spends one step a call until it returns false.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace {

// A shorter step would make one frame take thousands of them.
constexpr float kShortestFixedStep = 1e-4f;

}  // namespace

Time::State Time::sState;

void Time::SetScale(float scale) {
    sState.scale = scale > 0 ? scale : 0;
}

void Time::SetFixedStep(float seconds) {
    sState.fixedStep = seconds > kShortestFixedStep ? seconds : kShortestFixedStep;
}

float Time::fixedStepShare() {
    // HasReached can grant a step slightly early, which leaves the store just below 0; the clamp
    // hides that.
    return std::clamp(static_cast<float>(sState.unstepped / sState.fixedStep), 0.0f, 1.0f);
}

void Time::Reset() {
    sState = {};
}

void Time::Advance(float realDelta) {
    ++sState.frame;
    sState.realDelta = realDelta;
    sState.delta = realDelta * sState.scale;
    sState.realNow += sState.realDelta;
    sState.now += sState.delta;
    sState.unstepped += sState.delta;
}

bool Time::TakeFixedStep() {
    // A stopped clock earns no step, even if the store is within the tolerance.
    if (sState.delta == 0 || !HasReached(sState.unstepped, sState.fixedStep)) return false;
    sState.unstepped -= sState.fixedStep;
    return true;
}
