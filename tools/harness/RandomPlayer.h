#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <tuple>

#include "harness/SimulatedPlayer.h"

// Tries to break the game: between proper takes it taps and drags anywhere, presses every button that it sees, leaves
// for the background, moves the clock and lets adverts end in every way. After each frame it checks what must always
// hold, and throws when that does not.
class RandomPlayer {
public:
    RandomPlayer(Harness& game, std::uint32_t seed);

    void Step();
    void Play(double seconds);

private:
    // Changes whenever a match moves on.
    using RallyState = std::tuple<Ref<Node>, Ref<Node>, int, int>;

    // True that many times a second, on average.
    bool Happens(float timesASecond);
    Vec2 AnyPoint();
    void Later(float seconds, std::function<void()> act);

    void Act();
    void ChangeMood();
    void Touch(Vec2 from, Vec2 to);
    void PressAnyButton();
    void AnswerAdvert();

    void CheckBalances();
    void CheckScreens();

    Harness& _game;
    RandomSource _random;
    SimulatedPlayer _hands;
    std::int64_t _frame = 0;
    std::multimap<std::int64_t, std::function<void()>> _planned;  // by frame
    float _wildness = 0;                                          // stray touches a second

    int _strength = 0, _statLevels = 0;
    RallyState _rally;
    double _rallyMovedAt = 0;  // game time
    Ref<Node> _screen;
    std::int64_t _screenSinceFrame = 0;
};
