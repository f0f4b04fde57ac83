/*
 * Plays by seeded chance and checks the game after each step. Step runs the planned acts that are
 * due, picks new ones in Act, lets _hands take its step, and then goes through the events,
 * balances and screens; an error event or a broken check throws std::runtime_error. Delays are
 * kept as frame numbers and choices come from _random, so a seed gives the same play as long as
 * the game answers alike. GameManager::Instance must exist by the first Step, as it is read
 * without a test.
 */
#include "harness/RandomPlayer.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/platform/HostProtocol.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventRouter.h"
#include "engine/ui/UiHandlers.h"
#include "game/match/Ball.h"
#include "game/match/GameManager.h"
#include "game/record/RecordUtil.h"
#include "game/record/TempDataManager.h"
#include "screens/match/GamePanel.h"

namespace {

// Beyond these the game counts as stuck: game seconds without a stroke, and real ones without a change of screen.
constexpr double kLongestLull = 60, kLongestStay = 3600;
constexpr Vec2 kMiddle{540, 960};
constexpr double kDay = 24 * 3600;

void Expect(bool holds, std::string_view otherwise) {
    if (!holds) throw std::runtime_error(std::string(otherwise));
}

std::runtime_error Stuck(std::string_view how, const Node& canvas) {
    std::string screens;
    for (const Node* screen : canvas.children()) screens += screen->active() ? " " + screen->name() : "";
    return std::runtime_error(
        fmt::format("{}, at tutorial stage {}, with{}", how, static_cast<int>(RecordUtil::guideStatus), screens));
}

}  // namespace

RandomPlayer::RandomPlayer(Harness& game, std::uint32_t seed) : _game(game), _random(seed), _hands(game, seed + 1) {
    _hands.chooseAim = [this] {
        using enum SimulatedPlayer::Aim;
        const int roll = _random.Below(0, 100);
        return roll < 65 ? Perfect : roll < 92 ? Good : roll < 96 ? Miss : Never;
    };
    ChangeMood();
}

void RandomPlayer::Play(double seconds) {
    for (int frames = RoundToInt(seconds * _game.fps()); frames > 0; --frames) Step();
}

void RandomPlayer::Step() {
    // Acts due by this frame run before Act plans new ones, so a touch of length 0 is released in
    // the next Step and not in the one that began it.
    ++_frame;
    while (!_planned.empty() && _planned.begin()->first <= _frame) _planned.extract(_planned.begin()).mapped()();
    Act();
    _hands.Step();

    for (const Harness::Event& event : _game.TakeEvents()) {
        if (const auto* error = std::get_if<Harness::ErrorEvent>(&event)) throw std::runtime_error(error->text);
        const auto* call = std::get_if<HostCall>(&event);
        if (call && HostProtocol::ShowsAdvert(*call) && _game.host().adverts == AdvertMode::Manual) AnswerAdvert();
    }
    _game.host().ForgetCalls();
    CheckBalances();
    CheckScreens();
}

// The chance for one frame is the rate divided by the frame rate: 0.5 a second at 60 fps is 1 in
// 120. A rate of 0 never happens.
bool RandomPlayer::Happens(float timesASecond) {
    return _random.Between(0, static_cast<float>(_game.fps())) < timesASecond;
}

Vec2 RandomPlayer::AnyPoint() {
    return {_random.Between(-20, 1100), _random.Between(-20, 1940)};
}

void RandomPlayer::Later(float seconds, std::function<void()> act) {
    _planned.emplace(_frame + RoundToInt(seconds * static_cast<float>(_game.fps())), std::move(act));
}

void RandomPlayer::Act() {
    if (Happens(0.05f)) ChangeMood();
    if (Happens(_wildness)) {
        const Vec2 point = AnyPoint();
        Touch(point, _random.Below(0, 4) == 0 ? AnyPoint() : point);
    }
    // In a rally the only button is the pause, and most matches should be played out.
    const GameManager& match = *GameManager::Instance;
    // operPanel counts as covered when it is active but a press in the middle would not reach it.
    const bool covered = match.operPanel->active() && EventRouter::PressTargetAt(kMiddle) != match.operPanel;
    const bool inRally = match.gamePanel && match.ball && Time::scale() > 0 && !covered;
    // In a rally after the tutorial a button is pressed about once in 50 seconds, otherwise 1 to 7
    // times a second by mood. The tutorial keeps the full rate even in a rally.
    if (Happens(inRally && RecordUtil::IsGuideCompleted() ? 0.02f : 1 + _wildness)) PressAnyButton();

    if (Happens(0.01f)) {
        _game.SetBackground(true);
        Later(_random.Between(0, 2), [this] { _game.SetBackground(false); });
    }
    // Half the jumps span one day back to two days on, the others 10 minutes back to 20 on.
    if (Happens(0.005f)) _game.MoveClock(_random.Between(-1, 2) * (_random.Below(0, 2) == 0 ? kDay : 600));
    if (Happens(0.005f)) _game.PressBack();
}

void RandomPlayer::ChangeMood() {
    _wildness = std::array{0.0f, 0.0f, 0.5f, 6.0f}[_random.Below(0, 4)];
    _hands.timingError = _random.Between(0, 0.1f);
    _hands.usesSkills = _random.Below(0, 4) > 0;
    _game.SetAdverts(static_cast<AdvertMode>(_random.Below(0, 4)));
}

void RandomPlayer::Touch(Vec2 from, Vec2 to) {
    const float length = _random.Between(0, 0.3f);
    _game.Down(from);
    if (to != from) {
        for (const float share : {0.3f, 0.6f, 1.0f}) {
            Later(length * share, [=, this] { _game.Move(Lerp(from, to, share)); });
        }
    }
    Later(length, [=, this] { _game.Up(to); });
}

void RandomPlayer::PressAnyButton() {
    std::vector<Vec2> points;
    for (const auto& component : Scene::Get().FindAll<Component>()) {
        Node& node = component->node();
        if (!dynamic_cast<PressHandler*>(component.Get()) || GameManager::Instance->operPanel == node) continue;
        const Vec2 point = Canvas::BoundsOf(node).center();
        // A node covered at its centre fails this hit test, so a press aimed at a listed point
        // reaches the node meant. A node with two press handlers is listed twice and gets twice
        // the chance.
        if (EventRouter::PressTargetAt(point) == node) points.push_back(point);
    }
    if (points.empty()) return;
    const Vec2 point = points[_random.Below(0, static_cast<int>(points.size()))];
    Touch(point, point);
}

// Each message may come early, late, out of order, twice or never.
void RandomPlayer::AnswerAdvert() {
    using namespace HostProtocol;
    // Each entry is dropped one time in three. kAdvertHidden stands here twice, so it comes twice
    // in 4 of 9 cases and not at all in 1 of 9.
    for (const char* message : {kAdvertShown, kAdvertCompleted, kAdvertFailed, kAdvertHidden, kAdvertHidden}) {
        if (_random.Below(0, 3) == 0) continue;
        Later(_random.Between(0, message == kAdvertShown ? 0.5f : 4), [=, this] { _game.Message(message); });
    }
}

void RandomPlayer::CheckBalances() {
    const SaveStore& store = _game.store();
    const int strength = store.GetInt("strength");
    const int levels = store.GetInt("hpLevel", 1) + store.GetInt("goodHitLevel", 1) + store.GetInt("criHitLevel", 1);
    Expect(strength >= 0 && store.GetInt("gold") >= 0, "a balance is below 0");
    Expect(strength == RecordUtil::strength && store.GetInt("gold") == RecordUtil::gold, "a balance was not stored");
    // A payment must raise a level within the same frame: going from 5000 to 4900 strength passes
    // if the levels went from 3 to 4, and throws if they stayed at 3.
    Expect(strength >= _strength || levels > _statLevels, "strength was spent in a frame that stored no level");
    _strength = strength;
    _statLevels = levels;
}

void RandomPlayer::CheckScreens() {
    const GameManager& match = *GameManager::Instance;
    const Node& canvas = *match.operPanel->parent();
    const auto homes = std::ranges::count(canvas.children(), "HomePanel", &Node::name);
    Expect(homes <= 1, "two home screens stand");
    Expect(homes == 0 || (Time::scale() == 1 && !match.enemy && !match.ball), "a match goes on behind the home screen");

    const Ref<Node> hud = match.gamePanel ? &match.gamePanel->node() : nullptr;
    const RallyState rally{hud, match.ball ? &match.ball->node() : nullptr,
                           TempDataManager::playerGoodTimes + TempDataManager::playerPerfectTimes,
                           TempDataManager::enemyGoodTimes + TempDataManager::enemyPerfectTimes};
    // Without a match the wait starts afresh each frame; with one, a change in a stroke count or
    // in the nodes restarts it.
    if (!hud || std::exchange(_rally, rally) != rally) _rallyMovedAt = Time::now();
    if (Time::now() - _rallyMovedAt >= kLongestLull) throw Stuck("the match hangs", canvas);

    const Ref<Node> screen = hud ? hud : canvas.FindChild("HomePanel");
    // The stay is counted from the frame in which the match or home screen last changed, with
    // neither standing as a case of its own; at 60 fps the limit is 216,000 frames.
    if (std::exchange(_screen, screen) != screen) _screenSinceFrame = _frame;
    if (static_cast<double>(_frame - _screenSinceFrame) < kLongestStay * _game.fps()) return;
    throw Stuck("there is no way on", canvas);
}
