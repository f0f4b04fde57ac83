/*
 * Plays the game by script so that its speed can be measured. The drawn runs create a Recorder,
 * start the engine with options of their own, go through their steps and return the recorder's
 * verdict. DrawnGame passes its frames to the recorder through afterFrame, and StageOf names the
 * stage that they are counted under. The undrawn run keeps no recorder and compares the frames
 * played with the clock. A menu tap that is not taken, an engine error in a DrawnGame or a
 * tutorial without an end throws instead of giving figures.
 */
#include "bench/Runs.h"

#include <fmt/core.h>

#include <stdexcept>

#include "bench/StandIn.h"
#include "harness/SimulatedPlayer.h"

namespace {

using Aim = SimulatedPlayer::Aim;

constexpr int kStandInFrames = 300;
constexpr double kLookingTime = 1.5;
constexpr double kLongestTutorial = 400;
constexpr int kFramesBetweenTalkTaps = 30;
constexpr int kUndrawnMatches = 5;
constexpr int kLeastSpeed = 200;  // times real time

// A frame belongs to the first of these that is showing.
constexpr std::pair<const char*, const char*> kStages[] = {
    {"LoadingPanel", "loading"},     {"MatchPanel", "versus"},
    {"PausePanel", "pause"},         {"GiftPanel", "gift"},
    {"RebornPanel", "revive"},       {"WinPanel", "win"},
    {"LosePanel", "loss"},           {"HeadSkinRewardPanel", "new head"},
    {"GuideTalkPanel", "talk"},      {"GuideStandTalkPanel", "talk"},
    {"Player/SkillJudge", "volley"}, {"GamePanel", "rally"},
    {"SignInPanel", "sign-in"},      {"NoInterADPanel", "offer"},
    {"SkinPanel", "shop"},           {"CompetitionHomePanel", "tournament"},
    {"HomePanel", "home"},
};

// The entries are tried in order, so a panel must stand before those it can cover: with PausePanel
// and GamePanel both active the frame counts as "pause", not "rally". With none active it is
// "between".
std::string StageOf(const Harness& game) {
    for (const auto& [path, stage] : kStages) {
        if (game.IsActive(path)) return stage;
    }
    return "between";
}

// The game with every frame drawn and recorded. An engine error ends the run.
class DrawnGame : public Harness {
public:
    // The recorder must outlive the game, as the callback refers to it. The runs declare it first,
    // which also puts the game's loading into the first frame's time.
    DrawnGame(const HarnessOptions& options, Recorder& recorder) : Harness(options) {
        afterFrame = [this, &recorder] {
            recorder.EndFrame([this] { return StageOf(*this); });
            if (const auto errors = TakeErrors(); !errors.empty()) throw std::runtime_error(errors.front());
        };
    }

    // A tap that is not taken ends the run; otherwise the time that follows would be filed under
    // the wrong screen.
    void TapAndLook(std::string_view path) {
        if (!Tap(path)) throw std::runtime_error(fmt::format("\"{}\" takes no tap", path));
        StepSeconds(kLookingTime);
    }
};

bool PlayStandIn(HarnessOptions options, const Recorder::Options& recording) {
    Recorder recorder(recording);
    options.scene.clear();
    Harness engine(options);
    StandIn standIn;
    for (int i = 0; i < kStandInFrames; ++i) {
        // Moved before the step, so that the step and the drawing after it see the new pose.
        standIn.Move();
        engine.Step();
        recorder.EndFrame([] { return "stand-in"; });
    }
    return recorder.Report();
}

bool PlayMenus(HarnessOptions options, const Recorder::Options& recording) {
    Recorder recorder(recording);
    options.set["enableGuide"] = "false";
    options.store["gold"] = 1000;
    DrawnGame game(options, recorder);
    game.StepSeconds(kLookingTime);
    for (const char* path : {"SignInPanel/Return", "HomePanel/skin", "SkinPanel/Gold_btn"}) game.TapAndLook(path);
    game.StepSeconds(3 * kLookingTime);  // the draw
    for (const char* path : {"SkinPanel/Player_Button", "SkinPanel/Return", "HomePanel/set_bg", "HomePanel/NoAds_but",
                             "NoInterADPanel/Return"}) {
        game.TapAndLook(path);
    }
    game.OpenTournament();
    game.StepSeconds(kLookingTime);
    return recorder.Report();
}

// The HUD's test buttons make each side cast a volley.
bool PlayMatches(HarnessOptions options, const Recorder::Options& recording) {
    Recorder recorder(recording);
    options.set.insert({{"enableGuide", "false"},
                        {"testSkill", "true"},
                        {"testPlayerSkillId", "2005"},
                        {"testEnemySkillId", "2005"},
                        {"settlePoint", "1"},
                        {"resultGetNeedMinNum", "1"},
                        {"resultGetNeedMaxNum", "1"}});
    DrawnGame game(options, recorder);
    SimulatedPlayer player(game);
    // The condition never holds, so the player plays on until the seconds are up.
    const auto play = [&](double seconds) { player.PlayUntil([] { return false; }, seconds); };
    const auto finish = [&] {
        player.FinishMatch();
        game.StepSeconds(2 * kLookingTime);
        player.GoHome();
        game.StepSeconds(kLookingTime);
    };

    player.StartMatch();
    play(3 * kLookingTime);
    game.Tap("GamePanel/TesetPlayerSkillBtn");
    finish();

    player.StartMatch();
    game.StepSeconds(kLookingTime);
    game.TapAndLook("GamePanel/suspend");
    game.TapAndLook("PausePanel/Continue");
    player.AimAt(Aim::Good);
    play(3 * kLookingTime);
    game.Tap("GamePanel/TesetEnemySkillBtn");
    play(3 * kLookingTime);
    player.AimAt(Aim::Never);
    finish();
    return recorder.Report();
}

bool PlayTutorial(HarnessOptions options, const Recorder::Options& recording) {
    Recorder recorder(recording);
    options.set["enableGuide"] = "true";
    DrawnGame game(options, recorder);
    SimulatedPlayer player(game);
    player.eachFrame = [&, frame = 0]() mutable {
        // Taps on frames 30, 60, 90 and so on, and then only while a talk panel names the stage,
        // so these extra taps stay out of the volleys and rallies.
        if (++frame % kFramesBetweenTalkTaps != 0 || StageOf(game) != "talk") return;
        game.Down({540, 960});
        game.Up({540, 960});
    };
    // The sign-in panel marks the end of the tutorial. 400 seconds without it count as a failure
    // rather than as a slow run.
    if (!player.PlayUntil([&] { return game.IsActive("SignInPanel"); }, kLongestTutorial)) {
        throw std::runtime_error("the tutorial does not end");
    }
    return recorder.Report();
}

bool PlayUndrawn(HarnessOptions options, const Recorder::Options&) {
    options.set["enableGuide"] = "false";
    Harness game(options);
    SimulatedPlayer player(game);
    player.timingError = 0.05f;
    int frames = 0;
    game.afterFrame = [&] { ++frames; };
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kUndrawnMatches; ++i) player.PlayMatch();
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    // Frames over fps are the seconds of play: 12,000 frames at 60 a second are 200, and taking 1
    // second for them is 200 times real time. The game's start is not in it.
    const double speed = frames / (taken.count() * options.fps);
    return PrintFigure(fmt::format("{:.0f} times real time over {} frames", speed, frames),
                       fmt::format("{}", kLeastSpeed), speed >= kLeastSpeed);
}

// The order here is the order of play. The signature is shared, so PlayUndrawn takes recording
// options that it does not use.
constexpr Run kRuns[] = {
    {"stand-in", "a scene of a match's weight", PlayStandIn},
    {"menus", "the home screen and all that opens from it", PlayMenus},
    {"matches", "one won and one lost, with a volley from each side", PlayMatches},
    {"tutorial", "a first start", PlayTutorial},
    {"undrawn", "whole matches without a picture", PlayUndrawn},
};

}  // namespace

std::span<const Run> AllRuns() {
    return kRuns;
}
