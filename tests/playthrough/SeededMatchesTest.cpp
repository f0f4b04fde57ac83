// Hundreds of matches left to chance, none of which may hang or raise an engine error.

#include "engine/core/RandomSource.h"
#include "engine/ui/Canvas.h"
#include "harness/MatchTest.h"
#include "support/Workload.h"

namespace {

constexpr int kSeeds = Workload(40, 4), kMatchesPerSeed = Workload(5, 2);

// Seconds of game time, which a revive offer that runs out comes nearest to, and of real time.
constexpr double kLongestLull = 20, kLongestWithPauses = 300;
// Below it, the window lets the game run slow.
constexpr int kLowestFrameRate = 10;

class SeededMatchesTest : public MatchTest {
protected:
    // The seeds spread over the opponent's levels, both judges and the slow-down.
    void StartFor(int seed) {
        const int level = 1 + (seed - 1) * 60 / kSeeds;
        options.store["enemyLevel"] = level;
        for (const char* upgrade : {"hpLevel", "goodHitLevel", "criHitLevel"}) options.store[upgrade] = 1 + level / 3;
        options.set["judgeType"] = seed % 4 == 0 ? "1" : "0";
        options.set["perfectTakeSlowTime"] = seed % 3 == 0 ? "true" : "false";
        StartAtHome().timingError = seed % 2 == 0 ? 0.05f : 0.12f;
        RecordUtil::continuesMatchWinTimes = 3;
        RecordUtil::CaculateEnemyProperty();
    }

    // Until the match is decided or left, with a stroke, a point or a death at least every so often.
    void PlayOut() const {
        const Node& canvas = game().Get("Canvas");
        const auto isOver = [&] {
            return canvas.FindChild("WinPanel") || canvas.FindChild("LosePanel") || canvas.FindChild("HomePanel");
        };
        const auto progress = [] { return std::tuple(Strokes(), Points(), player().Hp(), TempDataManager::curUIType); };
        while (!isOver()) {
            const auto before = progress();
            const double limit = Time::now() + kLongestLull;
            PlayUntil([&] { return isOver() || progress() != before || Time::now() > limit; }, kLongestWithPauses);
            if (Time::now() > limit) PlayUntil(isOver, 0);
        }
        human().GoHome();
        EXPECT_EQ(Time::scale(), 1);
    }
};

class FrameRateTest : public SeededMatchesTest, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(, FrameRateTest, testing::Values(30, 60, 144), testing::PrintToStringParamName());

TEST_P(FrameRateTest, EveryRallyEndsInAPointOrADeath) {
    options.fps = GetParam();
    ForSeeds(kSeeds, [&](int seed) {
        StartFor(seed);
        for (int played = 0; played < kMatchesPerSeed; ++played) {
            human().StartMatch();
            PlayOut();
        }
        EXPECT_EQ(game().store().GetInt("NumberOfGames"), kMatchesPerSeed);
    });
}

TEST_F(SeededMatchesTest, AFastShotThatLongFramesCarryOutOfTheCourtIsStillTakenOrMissed) {
    options.fps = kLowestFrameRate;
    options.set["settlePoint"] = "1000";
    StartRally();
    SetEnemyGrade(HitResult::Perfect);
    GameSetting::Instance().ballPerfectSpdUp_a = 0;
    RandomSource random(1);
    human().chooseAim = [&] {
        // The worst flight is one that ends just after a frame.
        const float speed = GameSetting::Instance().maxSpdUpRatio * random.Between(0.85f, 1);
        EditEnemyRows([&](EnemyPropertyTemplate& row) { row.criBallSpd = speed; });
        return random.Below(0, 4) == 0 ? Aim::Never : Aim::Perfect;
    };
    human().timingError = 0.05f;
    while (Strokes() < 1000) PlayStrokes(1);
}

TEST_F(SeededMatchesTest, SkillsAndPausesAtRandomMomentsBreakNothing) {
    ForSeeds(kSeeds, [&](int seed) {
        options.fps = seed % 5 == 0 ? kLowestFrameRate : 30;
        options.set["enemyForcePlayerSkill"] = "true";
        StartFor(seed);
        RandomSource random(static_cast<std::uint32_t>(seed));
        const auto anySkillRacket = [&] {
            auto rackets = RacketSkinTemplate::Lis();
            std::erase_if(rackets, [](const RacketSkinTemplate* row) { return !SkillTemplate::Tem(row->skillId); });
            return rackets[random.Below(0, static_cast<int>(rackets.size()))]->key;
        };
        const auto sometimes = [&](float perSecond) {
            return random.Between(0, static_cast<float>(options.fps)) < perSecond;
        };
        const auto tapSometimes = [&](const char* path, float perSecond) {
            if (!sometimes(perSecond) || !game().IsActive(path)) return;
            const Vec2 point = Canvas::BoundsOf(game().Get(path)).center();
            game().Down(point);
            game().Up(point);
        };
        human().eachFrame = [&] {
            // Each tap begins a time slow's cast anew, so in slow motion this rate would never let one come off.
            tapSometimes("GamePanel/SkillBtn", player().lockAnimPlay ? Time::scale() : 2);
            tapSometimes("GamePanel/suspend", 0.08f);
            tapSometimes("PausePanel/Continue", 5);
            tapSometimes("PausePanel/Return", 0.3f);
            tapSometimes("RebornPanel/btn_Ads", 0.5f);
            // Both sides charge as they really do, by ordinary takes, only much faster.
            if (match().ball && !skills().curSkillTem && ball().GetFlyPercent() > 0 && sometimes(1)) {
                match().GetRole(ball().GetIsPlayerHit())->SetSkillEnergy(Role::kFullEnergy - 1);
            }
        };

        for (int played = 0; played < kMatchesPerSeed; ++played) {
            RecordUtil::SetCurRacketSkin(anySkillRacket());
            player().ChangeRacketSkin(RecordUtil::curRacketSkinId);
            human().StartMatch();
            enemy().ChangeRacketSkin(anySkillRacket());
            PlayOut();
            EXPECT_FALSE(skills().curSkillTem);
        }
    });
}

}  // namespace
