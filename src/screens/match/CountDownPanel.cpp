/*
 * Puts the count's animator on real time, because it plays while the match is still paused.
 */
#include "screens/match/CountDownPanel.h"

#include "engine/motion/Animator.h"

void CountDownPanel::SuperOnAwake() {
    node().Get<Animator>()->SetRealTime(true);
}
