#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/RandomSource.h"
#include "harness/Harness.h"

// Plays as a person does: it sees only what is on the screen, and taps through the ordinary pointer path.
class SimulatedPlayer {
public:
    // Where in a ring's run it means to tap: the middle of that band, or not at all.
    enum class Aim { Perfect, Good, Miss, Never };
    enum class Outcome { Won, Lost, ReviveOffered };

    explicit SimulatedPlayer(Harness& game, std::uint32_t seed = 1) : _game(game), _random(seed) {}

    // Asked once for each ring. A serve has to be struck, so for that `Never` counts as `Good`.
    std::function<Aim()> chooseAim = [] { return Aim::Perfect; };
    float timingError = 0;   // the standard deviation of its taps, in real seconds
    bool usesSkills = true;  // presses the skill button as soon as that is lit
    // Above 0, it never looks at the ring, and taps at this steady rate whenever the touch surface is up.
    float tapsPerSecond = 0;
    // The grades of its returns in rallies, as the ring stood at the tap.
    int perfectReturns = 0, goodReturns = 0;
    // Runs before each frame that it plays.
    std::function<void()> eachFrame;

    void AimAt(Aim aim);

    // Looks, taps if it is time to, and runs one frame.
    void Step();
    // False when `done` has not come true within the time.
    bool PlayUntil(const std::function<bool()>& done, double seconds = 60);

    // --- Whole stages, each of which throws when the game does not get there in good time.

    // Closes what lies over the home screen, taps the start button, and sits through the intro until the first serve.
    void StartMatch();
    // Until a result screen or the revive offer is there.
    Outcome FinishMatch();
    // Leaves the revive offer, the result screen and the gift box without adverts, until the home screen is free.
    void GoHome();
    // All three. True for a win.
    bool PlayMatch();

private:
    // How far the ring is from its end, and where the aims lie on the same scale.
    struct Ring {
        Ref<Node> node;
        float width, perfect, good, miss;
    };

    std::optional<Ring> SeeRing() const;
    void WatchRing();
    void TapBlindly();
    // A tap on the touch surface, counted when it returns a ball in a rally.
    void Swing();
    bool IsSkillButtonLit() const;
    // A tap within this frame, when the node would take it.
    bool TryTap(std::string_view path);
    void TapAt(Vec2 point);
    float DrawError();
    void Require(const std::function<bool()>& done, double seconds, const char* what);

    Harness& _game;
    RandomSource _random;
    std::optional<Ring> _lastSeen;
    Aim _aim = Aim::Never;
    float _error = 0;
    double _sinceBlindTap = 0;
};
