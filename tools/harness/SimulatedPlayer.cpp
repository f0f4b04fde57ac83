/*
 * Drives the game one frame at a time through pointer taps and steers whole stages of it. Each
 * frame either watches the ring or taps blindly, then may press the skill button, and only then
 * lets the game run, so the taps belong to that frame. Watching needs memory: the ring last seen,
 * the chosen aim and the timing error carry over from frame to frame. The stage methods are
 * conditions handed to a common loop that plays on until they hold, and some of these conditions
 * tap as they are asked.
 */
#include "harness/SimulatedPlayer.h"

#include <stdexcept>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventRouter.h"
#include "engine/ui/Image.h"
#include "game/judges/HitJudge.h"
#include "game/judges/RingBands.h"
#include "game/match/Ball.h"
#include "game/match/GameManager.h"
#include "game/roles/Player.h"
#include "game/skills/SkillJudgeLine.h"
#include "screens/match/GamePanel.h"

namespace {

constexpr Vec2 kSwingPoint{540, 900};
// In seconds, which PlayUntil turns into a count of frames, so these limits do not depend on how
// fast the machine runs.
constexpr double kLongestMatch = 1800, kLongestWait = 30;
// Seconds after the middle of the band at which a second tap is meant to fall.
constexpr float kSecondTry = 0.05f;

bool IsOpen(std::string_view panel) {
    return static_cast<bool>(Scene::Get().Find("Canvas")->FindChild(panel));
}

}  // namespace

void SimulatedPlayer::AimAt(Aim aim) {
    // Takes effect from the next ring, since the aim for the present one is already stored in
    // `_aim`.
    chooseAim = [aim] { return aim; };
}

void SimulatedPlayer::Step() {
    if (eachFrame) eachFrame();
    if (tapsPerSecond > 0) {
        TapBlindly();
    } else {
        WatchRing();
    }
    if (usesSkills && IsSkillButtonLit()) TryTap("GamePanel/SkillBtn");
    _game.Step();
}

bool SimulatedPlayer::PlayUntil(const std::function<bool()>& done, double seconds) {
    // `done` is asked before the first frame and again after the last. One second at 60 frames a
    // second is up to 60 steps and 61 questions.
    for (int framesLeft = RoundToInt(seconds * _game.fps()); !done(); --framesLeft) {
        if (framesLeft <= 0) return false;
        Step();
    }
    return true;
}

std::optional<SimulatedPlayer::Ring> SimulatedPlayer::SeeRing() const {
    const GameManager& match = *GameManager::Instance;
    if (!match.operPanel->active()) return std::nullopt;
    Node& player = match.player->node();
    // The width shrinks towards the aims, each of which is the middle between two band edges. With
    // goodA 3, perfect 2, goodB 1 and bad 0.5, it aims at 1.5 for perfect, 2.5 for good and 0.35
    // for a miss.
    const auto over = [](Node& judge, Ref<Node> line) {
        const RingBands bands = RingBands::ShownBy(judge);
        return Ring{line, line->localScale().x, (bands.perfect + bands.goodB) / 2, (bands.goodA + bands.perfect) / 2,
                    bands.bad * 0.7f};
    };

    // An active skill judge hides the other two, even while it has no line to show.
    if (Node& judge = *player.FindChild("SkillJudge"); judge.active()) {
        const auto oldest = judge.GetBelow<SkillJudgeLine>();
        return oldest ? std::optional(over(judge, oldest->node())) : std::nullopt;
    }
    if (Node& judge = *player.FindChild("LineHitJudge"); judge.active()) return over(judge, judge.FindBelow("Line"));
    if (Node& judge = *player.FindChild("RangeHitJudge"); judge.active() && match.ball) {
        // Here the distance from ball to player along z serves as the width, and 0 is the perfect
        // moment. With GoodA 6 and Perfect 2, good is aimed at 4, and a miss at -6, when the ball
        // is past the player.
        const float good = judge.FindBelow("GoodA")->localScale().x,
                    perfect = judge.FindBelow("Perfect")->localScale().x;
        return Ring{judge, player.position().z - match.ball->node().position().z, 0, (good + perfect) / 2, -good};
    }
    return std::nullopt;
}

void SimulatedPlayer::WatchRing() {
    // Stored even when no ring is seen, so that a ring which comes after a gap counts as new.
    const std::optional<Ring> ring = SeeRing(), last = std::exchange(_lastSeen, ring);
    if (!ring) return;
    // The same node can show one ring after another. When it was being let go, a jump in width is
    // the sign of a new one, and the aim is chosen afresh. The first sight of a ring never leads
    // to a tap, as its speed takes two frames to measure.
    if (!last || last->node != ring->node || (ring->width > last->width + 1 && _aim == Aim::Never)) {
        _aim = chooseAim();
        _error = DrawError();
        const Ref<Ball> ball = GameManager::Instance->ball;
        if (_aim == Aim::Never && ball && ball->inServe) _aim = Aim::Good;
        return;
    }
    const float perFrame = last->width - ring->width;
    // A serve's ring has come round again, so the last try was too late even for that.
    if (perFrame < -1) _error = DrawError();
    // A ring that stands still or grows gives no time of arrival, and a speed of 0 must not reach
    // the division below.
    if (_aim == Aim::Never || perFrame <= 0) return;

    // It taps in the frame that is nearest to the moment it has in mind.
    const float target = _aim == Aim::Perfect ? ring->perfect : _aim == Aim::Good ? ring->good : ring->miss;
    // Frames left until the target, plus the error in frames. At width 54, target 50 and 4 a
    // frame, one frame is left and it waits; at 52 it is half a frame and it taps. An error of
    // 0.05 s at 60 frames a second delays that by 3 frames.
    if ((ring->width - target) / perFrame + _error * static_cast<float>(_game.fps()) > 0.5f) return;
    Swing();
    // A ring that is still there afterwards was tapped too early, and gets another try.
    _error = std::abs(DrawError()) + kSecondTry;
}

void SimulatedPlayer::TapBlindly() {
    _sinceBlindTap += 1.0 / _game.fps();
    if (_sinceBlindTap < 1 / tapsPerSecond) return;
    // Keeps the remainder, so that the average rate holds when the gap is no whole number of
    // frames: 25 taps a second at 60 frames a second come 2 or 3 frames apart. A tap that falls
    // due while the touch surface is down is dropped, not saved up.
    _sinceBlindTap -= 1 / tapsPerSecond;
    if (GameManager::Instance->operPanel->active()) Swing();
}

void SimulatedPlayer::Swing() {
    const GameManager& match = *GameManager::Instance;
    // The grade is read before the tap goes out, because the game's answer to the tap may change
    // what the judge shows. Serves are left out.
    if (match.ball && !match.ball->inServe && match.GetHitJudge() && match.GetHitJudge()->node().active()) {
        const HitResult grade = match.GetHitJudge()->GetHitResult();
        perfectReturns += grade == HitResult::Perfect;
        goodReturns += grade == HitResult::Good;
    }
    TapAt(kSwingPoint);
}

bool SimulatedPlayer::IsSkillButtonLit() const {
    const Ref<GamePanel> hud = GameManager::Instance->gamePanel;
    if (!hud || !hud->ccSkillBtn->active() || GameManager::Instance->player->lockAnimPlay) return false;
    return hud->ccSkillBtn->Get<Image>()->catchesTaps() && !GameManager::Instance->GetInSkillTimeSlow();
}

bool SimulatedPlayer::TryTap(std::string_view path) {
    if (!_game.IsActive(path)) return false;
    Node& target = _game.Get(path);
    const Vec2 point = Canvas::BoundsOf(target).center();
    // The node itself must be what a press at its centre would reach, so nothing is tapped through
    // a panel that lies over it. True means that the tap was sent, not that the game acted on it.
    if (EventRouter::PressTargetAt(point) != Ref<Node>(target)) return false;
    TapAt(point);
    return true;
}

void SimulatedPlayer::TapAt(Vec2 point) {
    _game.Down(point);
    _game.Up(point);
}

// Normally distributed, from two uniform draws.
float SimulatedPlayer::DrawError() {
    // The lower bound keeps the logarithm finite, and so no error exceeds about 5.3 times
    // `timingError`. Both numbers are drawn even when that is 0, which keeps the random sequence
    // in step.
    const float radius = std::sqrt(-2 * std::log(_random.Between(1e-6f, 1)));
    return timingError * radius * std::cos(_random.Between(0, 2 * kPi));
}

void SimulatedPlayer::Require(const std::function<bool()>& done, double seconds, const char* what) {
    if (!PlayUntil(done, seconds)) throw std::runtime_error(std::string("the game is stuck before ") + what);
}

void SimulatedPlayer::StartMatch() {
    Require(
        [&] {
            if (IsOpen("GamePanel")) return true;
            // At most one tap goes out each time this is asked: what lies over the home screen
            // comes first, and the start button only when neither of those could be tapped.
            if (!TryTap("NoInterADTipPanel/return") && !TryTap("SignInPanel/Return")) TryTap("HomePanel/StartBtn");
            return false;
        },
        kLongestWait, "the first serve");
}

SimulatedPlayer::Outcome SimulatedPlayer::FinishMatch() {
    const Ref<Node> canvas = Scene::Get().Find("Canvas");
    const auto isOpen = [&](const char* panel) { return static_cast<bool>(canvas->FindChild(panel)); };
    Require([&] { return isOpen("WinPanel") || isOpen("LosePanel") || isOpen("RebornPanel"); }, kLongestMatch,
            "the end of the match");
    return isOpen("WinPanel") ? Outcome::Won : isOpen("LosePanel") ? Outcome::Lost : Outcome::ReviveOffered;
}

void SimulatedPlayer::GoHome() {
    Require(
        [&] {
            for (const char* way : {"GiftPanel/Return", "RebornPanel/btn_No", "WinPanel/Return", "LosePanel/Return"}) {
                // Ends the question after a tap, so that the game runs a frame before the screens
                // are looked at again.
                if (TryTap(way)) return false;
            }
            return IsOpen("HomePanel") && !IsOpen("LoadingPanel") && !IsOpen("HeadSkinRewardPanel");
        },
        kLongestWait, "the home screen");
}

bool SimulatedPlayer::PlayMatch() {
    StartMatch();
    // A revive offer counts as a match not won, and GoHome then declines it.
    const bool won = FinishMatch() == Outcome::Won;
    GoHome();
    return won;
}
