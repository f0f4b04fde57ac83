/*
 * Drives matches through the simulated player and checks what the intro, the HUD, the pause, the
 * skills and the streak flame show. The fixture stores a racket, enters the match from home and
 * can bring the skill button to its lit state; the tests then tap, step frames and read nodes by
 * path. Time matters throughout: steps count real frames, while the game's own clock may be
 * slowed, or stopped by a pause. Several tests first wait for a visible sign of a phase, since a
 * check made too early would pass without proving anything.
 */
#include <set>

#include "engine/core/Time.h"
#include "engine/motion/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "framework/config/Tables.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/PanelManager.h"
#include "harness/MatchTest.h"
#include "screens/match/GamePanel.h"
#include "screens/match/PowerPanel.h"

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Not;

namespace {

constexpr const char* kFlameRacket = "1002";  // a powered ball
constexpr const char* kFrostRacket = "1005";  // a time slow

class MatchScreensTest : public MatchTest {
protected:
    static GamePanel& hud() { return *match().gamePanel; }

    void StartMatch(const std::string& racket = "1001") {
        // The racket goes into the stored data before the game starts from it.
        options.store["curRacketSkinId"] = racket;
        StartAtHome().StartMatch();
    }

    // Plays until the opponent's ball is on its way and the skill button is lit.
    void ChargeSkill() {
        human().AimAt(Aim::Good);
        player().SetSkillEnergy(Role::kFullEnergy);
        hud().UpdatePlayerSkillBtn();
        // Full energy alone does not light the button: during a serve the mask stays in
        // Skill_minIn. The wait for this state therefore also brings the rally to a moment when a
        // cast is allowed.
        ASSERT_TRUE(human().PlayUntil([&] { return game().LookOf("GamePanel/SkillMask").state == "Skill_maxIlde"; }));
    }

    // The sprites of a side's three rackets, then of their plate.
    std::vector<std::string> RowOf(const std::string& side) const {
        std::vector<std::string> row;
        for (const char* part : {"Score01", "Score02", "Score03", "ScoreNode"}) {
            const std::string path = "GamePanel/" + side + part;
            // An inactive piece still has a sprite, so it is reported as "hidden" instead of by a
            // sprite that nobody sees.
            row.push_back(game().IsActive(path) ? game().LookOf(path).sprite.value() : "hidden");
        }
        return row;
    }
};

// What a figure, or its likeness, wears.
auto LooksOf(Node& body) {
    std::string head;
    for (const Node* skin : body.FindBelow("head")->children()) {
        // The names of all active heads are joined, so a second head left on gives a different
        // string from a single one.
        if (skin->activeSelf()) head += skin->name();
    }
    // The last child under the racket node counts as the racket in hand. The body's material is
    // compared as the shared one, which tells outfits apart without looking at pixels.
    return std::tuple(body.name(), head, body.FindBelow("TennisRacket")->children().back()->name(),
                      body.FindChild("body")->Get<MeshRenderer>()->sharedMaterial());
}

TEST_F(MatchScreensTest, TheIntroShufflesThenShowsTheRealOpponentAndStartsTheMatch) {
    Start();
    match().NormalMatch();
    ASSERT_TRUE(game().StepUntil([&] { return game().IsActive("MatchPanel/ai_figure/#0"); }, 0.5));
    const int power = RecordUtil::GetEnemyPower();
    const auto portraitIsTrue = [&] {
        Node& likeness = game().Get("MatchPanel/ai_figure/#0");
        // The likeness is compared with the node of the same name below the real opponent, so the
        // portrait must match the figure that will be played against.
        return LooksOf(likeness) == LooksOf(*enemy().node().FindBelow(likeness.name()));
    };

    std::set<int> shown;
    ASSERT_TRUE(game().StepUntil([&] {
        // The condition doubles as a probe: it collects each level shown during the shuffle and
        // checks the portrait along the way. The set drops repeats and sorts, so its size counts
        // distinct levels and its ends are the extremes.
        shown.insert(std::stoi(game().TextOf("MatchPanel/ai_level")));
        EXPECT_TRUE(portraitIsTrue());
        return game().IsActive("MatchPanel/new");
    }));
    EXPECT_GT(shown.size(), 5u);
    // With a power of 101 the shuffled levels may run from 50, as the division drops the half, up
    // to 202.
    EXPECT_GE(*shown.begin(), power / 2);
    EXPECT_LE(*shown.rbegin(), power * 2);

    game().StepSeconds(0.5);
    // By now the shuffle has settled on the true power, while the HUD is still to come.
    EXPECT_EQ(game().TextOf("MatchPanel/ai_level"), std::to_string(power));
    EXPECT_EQ(game().TextOf("MatchPanel/player_level"), std::to_string(player().GetPower()));
    EXPECT_FALSE(game().Find("GamePanel"));

    ASSERT_TRUE(game().StepUntil([&] { return !game().Find("MatchPanel"); }));
    EXPECT_TRUE(game().IsActive("GamePanel/suspend"));
    EXPECT_FALSE(game().IsActive("GamePanel/SkillBtn"));
}

TEST_F(MatchScreensTest, AHurtDropsTheBarAtOnceAndItsTrailFrameByFrame) {
    StartMatch();
    enemy().SetMaxHp(100);
    enemy().SetHp(100);
    // Half speed separates what runs per frame from what runs on the game's clock.
    Time::SetScale(0.5f);
    enemy().Hurt(30, false);

    EXPECT_EQ(game().TextOf("GamePanel/EnemyHP"), "70/100");
    EXPECT_FLOAT_EQ(FillOf("GamePanel/EnemyHpProgress"), 0.7f);
    EXPECT_EQ(game().TextOf("DamagePanel/#0"), "-30");
    // The viewport position runs from 0 to 1, so it is scaled to the 1080 by 1920 canvas before
    // the number's place is compared with the opponent's feet.
    const Vec2 feet = Vec2(Camera::Main()->WorldToViewport(enemy().node().position())) * Vec2(1080, 1920);
    EXPECT_LT(distance(Vec2(game().Get("DamagePanel").position()), feet), 1);

    // The trail has 0.3 to fall, from 1 to 0.7. Thirty frames take it halfway, to 0.85, which is
    // 0.005 a frame.
    game().Step(30);
    EXPECT_NEAR(FillOf("GamePanel/EnemyHpProgress_in"), 0.85f, 1e-3f);
    // At that pace 85 frames would take off 0.425 and end at 0.575. The trail must stop at 0.7,
    // where the bar is.
    game().Step(55);
    EXPECT_FLOAT_EQ(FillOf("GamePanel/EnemyHpProgress_in"), 0.7f);
    EXPECT_EQ(game().Get("GamePanel/EnemyHpProgress").Get<Image>()->color(), kWhite);
    EXPECT_FLOAT_EQ(FillOf("GamePanel/PlayerHpProgress"), 1);
    EXPECT_FALSE(game().Find("DamagePanel"));
}

TEST_F(MatchScreensTest, ABallThatCarriesNoDamageShowsNoNumberAndCostsNothing) {
    // A Perfect ball carries the critical hit unchanged.
    options.set["criAddRatio"] = "1";
    StartRally().AimAt(Aim::Good);
    // The opponent takes every ball as Perfect, so that only the player is ever hurt.
    SetEnemyGrade(HitResult::Perfect);
    for (const auto& [damage, number] : {std::pair{0, ""}, {1, "-1"}}) {
        enemy().SetCri(damage);
        // The opponent has to strike once more after SetCri, so that the ball the player takes
        // next was sent with the new value. Each lambda captures the count as it stands when the
        // wait begins.
        PlayUntil(
            [before = TempDataManager::enemyPerfectTimes] { return TempDataManager::enemyPerfectTimes > before; });
        // Health is read between the two strokes, so the difference below is the cost of this one
        // ball.
        const int hp = player().Hp();
        PlayUntil([before = TempDataManager::playerGoodTimes] { return TempDataManager::playerGoodTimes > before; });
        EXPECT_EQ(Panels("DamagePanel").size(), damage == 0 ? 0u : 1u) << damage;
        EXPECT_EQ(game().Find("DamagePanel") ? game().TextOf("DamagePanel/#0") : "", number);
        EXPECT_EQ(hp - player().Hp(), damage);
    }
}

TEST_F(MatchScreensTest, PointsBreakTheOtherSidesRacketsAtTheScoreShowsEvent) {
    StartMatch();
    const auto showScore = [&](int playerPoints, int enemyPoints) {
        TempDataManager::playerPoints = playerPoints;
        TempDataManager::enemyPoints = enemyPoints;
        // Sounds from before are thrown away, so the Score sound that ends the wait belongs to
        // this show. The result is false if it does not come in time.
        game().TakeSounds();
        hud().ShowScoreIn();
        return game().StepUntil([&] { return testing::Value(game().TakeSounds(), Contains(EndsWith("/Score"))); });
    };
    match().HideOperPanel();
    ball().node().SetActive(false);

    // One point for the player breaks one racket of the opponent, starting from the last: the
    // third turns to Racket02 and the plate moves to Score02. The player's own row stays whole.
    ASSERT_TRUE(showScore(1, 0));
    EXPECT_THAT(RowOf("Enemy"), ElementsAre("Racket01", "Racket01", "Racket02", "Score02"));
    EXPECT_THAT(RowOf("Player"), ElementsAre("Racket01", "Racket01", "Racket01", "Score01"));

    ASSERT_TRUE(showScore(2, 3));
    // Two and three lost rackets share the plate Score03, so the plate stops changing after the
    // second loss.
    EXPECT_THAT(RowOf("Enemy"), ElementsAre("Racket01", "Racket02", "Racket02", "Score03"));
    EXPECT_THAT(RowOf("Player"), ElementsAre("Racket02", "Racket02", "Racket02", "Score03"));
    // The third loss empties the player's row a little after the event: the broken rackets give
    // way to PlayerRacketBreak while the plate stays.
    game().StepSeconds(0.35);
    EXPECT_THAT(RowOf("Player"), ElementsAre("hidden", "hidden", "hidden", "Score03"));
    EXPECT_TRUE(game().IsActive("GamePanel/PlayerRacketBreak"));
    EXPECT_THAT(game().TakeSounds(), Contains(EndsWith("/RacketLost")));

    // Restoring must also bring back the pieces that the last loss has hidden, not just their
    // sprites.
    hud().RestoreScore();
    for (const char* side : {"Player", "Enemy"}) {
        EXPECT_THAT(RowOf(side), ElementsAre("Racket01", "Racket01", "Racket01", "Score01"));
    }

    // The exit takes over the event of a show that it cuts short.
    hud().ShowScoreIn();
    hud().ShowOut();
    EXPECT_TRUE(game().StepUntil([&] { return !game().Find("GamePanel"); }, 1));
    // The sounds were last taken at the lost rackets, so this list covers the whole of the
    // interrupted show.
    EXPECT_THAT(game().TakeSounds(), Not(Contains(EndsWith("/Score"))));
}

TEST_F(MatchScreensTest, TheSkillButtonCastsOnlyWhenFullAndAllowed) {
    StartMatch(kFlameRacket);
    game().StepSeconds(0.6);
    player().SetSkillEnergy(Role::kFullEnergy);
    hud().UpdatePlayerSkillBtn();

    // During the serve it is neither a cast nor a swing.
    EXPECT_EQ(game().Tap("GamePanel/SkillBtn"), "SkillBtn");
    EXPECT_EQ(game().LookOf("GamePanel/SkillMask").state, "Skill_minIn");
    EXPECT_NE(game().Get("GamePanel/SkillIcon").Get<Image>()->color(), kWhite);
    EXPECT_FALSE(player().lockAnimPlay);

    // Nor in the hit stop of a take, whose ball a cast would remove.
    ChargeSkill();
    // The figure grows slightly during the hit stop, and its scale above 1.01 is the sign that the
    // moment has come.
    ASSERT_TRUE(human().PlayUntil([&] { return player().node().localScale().x > 1.01f; }));
    game().Tap("GamePanel/SkillBtn");
    EXPECT_FALSE(player().lockAnimPlay);

    ChargeSkill();
    EXPECT_EQ(game().Get("GamePanel/SkillIcon").Get<Image>()->color(), kWhite);
    EXPECT_TRUE(game().IsActive("GamePanel/flame"));
    EXPECT_FLOAT_EQ(FillOf("GamePanel/ProgressBar"), 1);
    game().Tap("GamePanel/SkillBtn");
    // lockAnimPlay tells a cast from a refused tap. The energy and the bar must both be empty by
    // the time the tap returns.
    EXPECT_TRUE(player().lockAnimPlay);
    EXPECT_EQ(player().SkillEnergy(), 0);
    EXPECT_EQ(FillOf("GamePanel/ProgressBar"), 0);
}

TEST_F(MatchScreensTest, AReviveLeavesNoGreyOnTheEmptiedSkillButton) {
    StartMatch(kFlameRacket);
    player().SetSkillEnergy(Role::kFullEnergy);
    hud().UpdatePlayerSkillBtn();
    // The ring is black while the energy is full but a cast is not yet allowed. This reference is
    // read again after the revive, so it relies on the same HUD living through the loss.
    const Image& ring = *game().Get("GamePanel/ProgressBar").Get<Image>();
    ASSERT_EQ(ring.color(), kBlack);

    match().GameLose();
    game().StepSeconds(1);
    game().Tap("RebornPanel/btn_Ads");
    // A fill below 1 shows that the full energy is gone, which is when the grey has to be gone
    // too.
    ASSERT_TRUE(game().StepUntil([&] { return ring.fill() < 1; }));
    EXPECT_EQ(ring.color(), kWhite);
    EXPECT_EQ(game().Get("GamePanel/SkillIcon").Get<Image>()->color(), kWhite);
}

TEST_F(MatchScreensTest, ATimeSlowDrainsInRealTimeWaitsInAPauseAndEndsWithTheEnergy) {
    StartMatch(kFrostRacket);
    ChargeSkill();
    game().Tap("GamePanel/SkillBtn");
    ASSERT_TRUE(game().StepUntil([] { return match().GetInSkillTimeSlow(); }));
    const float slow = Time::scale(), before = player().SkillEnergy();
    game().StepSeconds(0.25);
    // The template's interval acts as the energy lost per second of real time: an interval of 20
    // would cost 5 in this quarter second, however slow the game's clock runs.
    EXPECT_NEAR(before - player().SkillEnergy(), player().curSkillTem->interval / 4, 0.01f);

    game().Tap("GamePanel/suspend");
    const float paused = player().SkillEnergy();
    game().StepSeconds(5);
    game().Tap("PausePanel/Continue");
    // The pause button takes no tap while the game is still resuming.
    EXPECT_EQ(game().Tap("GamePanel/suspend"), std::nullopt);
    // The pause holds the scale at 0, so the first value above it marks the frame in which play
    // goes on. It must be the slow scale from before the pause, not 1, and the five paused seconds
    // must have cost nothing.
    ASSERT_TRUE(game().StepUntil([] { return Time::scale() > 0; }));
    EXPECT_EQ(Time::scale(), slow);
    EXPECT_EQ(player().SkillEnergy(), paused);
    EXPECT_FALSE(game().Find("CountDown"));

    // So little is left that the next frame's drain would pass zero. The energy must stop at
    // exactly 0, and normal speed must return in that same frame.
    player().SetSkillEnergy(0.01f);
    game().Step();
    EXPECT_EQ(player().SkillEnergy(), 0);
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(MatchScreensTest, TheSkillButtonEndsATimeSlowAndKeepsTheRestOfTheEnergy) {
    StartMatch(kFrostRacket);
    ChargeSkill();
    game().Tap("GamePanel/SkillBtn");
    // Some energy has to drain first, so that the rest kept below cannot be mistaken for a full
    // bar.
    ASSERT_TRUE(game().StepUntil([] { return player().SkillEnergy() < 95; }));

    game().Tap("GamePanel/SkillBtn");
    // The rest is read after the second tap; an unchanged value five frames later shows that the
    // drain has stopped.
    const float left = player().SkillEnergy();
    game().Step(5);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_EQ(player().SkillEnergy(), left);
}

TEST_F(MatchScreensTest, LeavingFromAPauseInATimeSlowComesHomeAtFullSpeed) {
    StartMatch(kFrostRacket);
    ChargeSkill();
    game().Tap("GamePanel/SkillBtn");
    ASSERT_TRUE(game().StepUntil([] { return match().GetInSkillTimeSlow(); }));
    game().Tap("GamePanel/suspend");
    game().StepSeconds(0.5);
    game().Tap("PausePanel/Return");

    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FALSE(game().Find("GamePanel"));
    EXPECT_FALSE(game().Find("PausePanel"));
    // Home is there at once, but its start button cannot be reached yet.
    EXPECT_EQ(game().Tap("HomePanel/StartBtn"), std::nullopt);
    game().StepSeconds(2);
    EXPECT_FALSE(game().Find("LoadingPanel"));
    // The match was left, not won, so the opponent's head is not awarded.
    EXPECT_FALSE(game().Find("HeadSkinRewardPanel"));
}

TEST_F(MatchScreensTest, TwoTapsInOneFrameLeaveTheMatchOnce) {
    StartMatch();
    game().StepSeconds(0.6);  // the HUD's buttons pop in
    Pause();
    // The point is read once beforehand, since the first tap may already take the button away.
    const Vec2 leave = game().LookOf("PausePanel/Return").rect->center();
    for (int tap = 0; tap < 2; ++tap) {
        // Down and Up are sent directly, with no step between the two taps, so both land in the
        // same frame.
        game().Down(leave);
        game().Up(leave);
    }
    game().Step();
    EXPECT_THAT(Panels("HomePanel"), testing::SizeIs(1));
}

TEST_F(MatchScreensTest, TheStreaksFlameGrowsAndItsPanelLeavesWithoutCatchingTaps) {
    StartMatch();
    const auto panel = PanelManager::Create<PowerPanel>("UI/Prefabs/PowerPanel", PanelManager::UpCanvas());
    match().powerPanel = panel;
    // Streaks 4 and 5 share the second flame. The panel is reused for each streak, so an earlier
    // flame must go out when the next one is lit.
    for (const auto& [streak, lit] : {std::pair{3, "Power01"}, {4, "Power02"}, {5, "Power02"}, {6, "Power03"}}) {
        panel->ShowPowerRatio(streak, 3);
        for (const std::string flame : {"Power01", "Power02", "Power03"}) {
            EXPECT_EQ(game().IsActive("PowerPanel/" + flame), flame == lit) << streak;
        }
    }
    EXPECT_EQ(game().TextOf("PowerPanel/number"), "x3.00");

    // Nothing but the HUD's own buttons takes a tap from the touch surface.
    for (const char* screen : {"GamePanel", "PowerPanel"}) {
        for (const auto& graphic : game().Get(screen).GetAllBelow<Graphic>()) {
            const bool isButton = graphic->node().GetAbove<CustomButton>() != nullptr;
            EXPECT_TRUE(isButton || !graphic->node().active() || !graphic->catchesTaps()) << graphic->node().name();
        }
    }

    panel->HidePanel();
    // The match lets go of the panel at once, while the panel itself lives on for its exit. The
    // local handle turns false when the panel is destroyed.
    EXPECT_FALSE(match().powerPanel);
    game().StepSeconds(0.6);
    EXPECT_FALSE(panel);
}

TEST_F(MatchScreensTest, TheFlameOfAStreakIsGoneBeforeTheScoreOfItsPointComesIn) {
    StartRally();
    SetEnemyGrade(HitResult::Perfect);
    PlayUntil([] { return match().powerPanel != nullptr; });
    // With the flame up, the player stops hitting, which loses the point and brings in the score.
    human().AimAt(Aim::Never);
    PlayUntil([] { return Points() == 1; });

    const auto overlap = [&](const std::string& a, const std::string& b) {
        const Rect both = game().LookOf(a).rect->Intersection(*game().LookOf(b).rect);
        // Both sides must be above zero, so labels that merely touch at an edge do not count as
        // overlapping.
        return both.size().x > 0 && both.size().y > 0;
    };
    // Without a panel the loop below would not run, and the test would pass without a look.
    ASSERT_TRUE(game().Find("PowerPanel"));
    std::set<std::string> covered;
    while (game().Find("PowerPanel")) {
        for (const std::string label : {"number", "Caption"}) {
            for (const std::string score :
                 {"EnemyShowInScore", "PlayerShowInScore", "EnemyScoreNode", "PlayerScoreNode"}) {
                // Pairs go into a set, so a clash that lasts many frames is listed once.
                if (overlap("PowerPanel/" + label, "GamePanel/" + score)) covered.insert(score + " under " + label);
            }
        }
        game().Step();
    }
    EXPECT_THAT(covered, testing::IsEmpty());
    game().StepSeconds(0.5);
    // This guards the check above: the score does reach its place, so the lack of overlap is not
    // due to a score that never came.
    EXPECT_TRUE(overlap("GamePanel/EnemyShowInScore", "GamePanel/EnemyScoreNode")) << "the score is in";
}

TEST_F(MatchScreensTest, AWonHeadIsShownAfterTheLoadingScreen) {
    StartMatch();
    // The opponent's head is looked up while the match is still on, before the win and the way
    // home can change the id.
    const std::string model = HeadSkinTemplate::Dic().at(TempDataManager::enemyUseHeadSkinId).model;
    match().GameWin();
    human().FinishMatch();
    match().ReturnHome(false);

    ASSERT_TRUE(game().StepUntil([&] { return game().IsActive("HeadSkinRewardPanel/Prop/" + model); }, 2));
    // The reward leaves by itself, without a tap.
    EXPECT_TRUE(game().StepUntil([&] { return !game().Find("HeadSkinRewardPanel"); }, 3));
}

}  // namespace
