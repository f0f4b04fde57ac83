/*
 * Plays strokes from the serve on and checks what they do to hit points, skill energy, damage,
 * time, light and the pickup. AimAt() and SetEnemyGrade() settle how the two sides play, and
 * PlayStrokes() and PlayUntil() run the game on to a count of strokes or a condition. The test
 * then reads the roles, the ball and the match. Options have to be in place before the start.
 */
#include "engine/motion/Animator.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"
#include "game/judges/HitJudge.h"
#include "game/startup/GameApplication.h"
#include "harness/MatchTest.h"

namespace {

using enum HitResult;

class StrokeTest : public MatchTest {
protected:
    static int Lost(const Role& role) { return role.MaxHp() - role.Hp(); }
    // A swing is the state named like one of the figure's hit poses.
    static bool Swings(const Role& role) {
        const Node& body = BodyOf(role);
        return static_cast<bool>(body.FindChild("HitPosition")->FindChild(body.Get<Animator>()->state()));
    }
    void TapCourt() const {
        game().Down({540, 900});
        game().Up({540, 900});
        game().Step();
    }
};

TEST_F(StrokeTest, AServeNeverFailsAndAnEarlyTapAtATakeOnlySwings) {
    StartRally();
    GameApplication::Instance()->enableScreenTouch = false;
    TapCourt();
    // With touch switched off the tap is lost, and a serve has no time limit: ten seconds later it
    // is still waiting.
    game().StepSeconds(10);
    EXPECT_TRUE(ball().inServe);

    GameApplication::Instance()->enableScreenTouch = true;
    // The ring has not reached its outer band yet. A serve tapped now still counts as a Good
    // stroke, while the same tap at the take further on is no stroke at all and costs no point.
    game().StepUntil([] { return match().GetHitJudge()->GetHitResult() == EarlyMiss; });
    TapCourt();
    ASSERT_TRUE(game().StepUntil([] { return Strokes() == 2; }));
    EXPECT_EQ(TempDataManager::playerGoodTimes, 1);
    TapCourt();
    PlayStrokes(1);
    EXPECT_EQ(TempDataManager::playerPerfectTimes, 1);
    EXPECT_EQ(Points(), 0);
}

TEST_F(StrokeTest, OnlyAGoodTakeCostsHitPointsAndEachTakeChargesTheSkill) {
    options.store["curRacketSkinId"] = "1002";
    options.set["criAddRatio"] = "2";
    StartRally().AimAt(Aim::Good);
    const SkillTemplate& skill = *player().curSkillTem;
    PlayStrokes(3);
    // The strokes are the serve, the opponent's return and the player's own. Each side has taken
    // one Good shot from the other, and the player's two strokes have charged the skill twice.
    EXPECT_EQ(Lost(enemy()), player().Atk());
    EXPECT_EQ(Lost(player()), enemy().Atk());
    EXPECT_EQ(player().SkillEnergy(), 2 * skill.normalEnergy);

    human().AimAt(Aim::Perfect);
    // One Perfect brings the energy to 101, one above the limit it is held at.
    player().SetSkillEnergy(101 - skill.perfectEnergy);
    PlayStrokes(3);
    // The opponent has by now taken two Good shots and one Perfect one, which a streak of 1 and
    // the ratio of 2 make worth twice the critical hit. The player's Perfect take cost nothing, so
    // its loss below is unchanged, and a Miss costs a point but no hit points.
    EXPECT_EQ(Lost(enemy()), 2 * player().Atk() + 2 * player().Cri());
    EXPECT_EQ(player().SkillEnergy(), 100);

    human().AimAt(Aim::Miss);
    PlayUntil([] { return TempDataManager::enemyPoints == 1; });
    EXPECT_EQ(Lost(player()), enemy().Atk());
}

TEST_F(StrokeTest, TheServersOwnTakeOfItsServeCostsNoHitPoints) {
    StartRally().AimAt(Aim::Good);
    // The player serves first, and after a point that it loses the opponent serves; each takes its serve as Good.
    for (const bool isPlayer : {true, false}) {
        const Role& server = *match().GetRole(isPlayer);
        // There may be no ball between points, so it is checked before it is asked.
        PlayUntil([] { return match().ball && ball().inServe; });
        // A served ball has no damage yet; this one is given some, for a take that hurts to lose.
        ball().damage = 50;
        const int lost = Lost(server);
        int& goodStrokes = isPlayer ? TempDataManager::playerGoodTimes : TempDataManager::enemyGoodTimes;
        PlayUntil([&, before = goodStrokes] { return goodStrokes > before; });
        EXPECT_EQ(Lost(server), lost) << (isPlayer ? "the player" : "the opponent");
        // Makes the player lose the point, which gives the opponent the next serve.
        human().AimAt(Aim::Miss);
    }
}

TEST_F(StrokeTest, AHurtKnocksTheFigureToAndFroAndLeavesItHalfAUnitAway) {
    // For the player that is 0.5 forward and then 1 back, which leaves -0.5.
    StartRally().AimAt(Aim::Good);
    // Each side's first move is away from the net, and its second one twice as far the other way.
    for (const auto& [isPlayer, shift] : {std::pair{true, -0.5f}, {false, 0.5f}}) {
        const Role& taker = *match().GetRole(isPlayer);
        Vec3 stood = taker.node().position();
        human().eachFrame = [&] { stood = taker.node().position(); };
        PlayUntil([&, lost = Lost(taker)] { return Lost(taker) > lost; });
        // Without the hook, the position noted at the blow is no longer overwritten while the
        // figure moves.
        human().eachFrame = nullptr;
        // Both moves, before the next ball sends the figure on.
        game().StepSeconds(0.35);
        EXPECT_LT(glm::distance(taker.node().position(), stood + kForward * shift), 1e-3f)
            << (isPlayer ? "the player" : "the opponent");
    }
}

TEST_F(StrokeTest, TheOpponentsReturnCarriesItsAttackOrForAPerfectItsCriticalHit) {
    StartRally();
    enemy().SetAtk(7);
    enemy().SetCri(13);
    // The second Good shows that the damage of a Perfect does not stay on the ball.
    for (const auto& [grade, damage] : {std::pair{Good, 7}, {Perfect, 13}, {Good, 7}}) {
        SetEnemyGrade(grade);
        int& returns = grade == Perfect ? TempDataManager::enemyPerfectTimes : TempDataManager::enemyGoodTimes;
        PlayUntil([&, before = returns] { return returns > before; });
        EXPECT_EQ(ball().damage, damage) << NameOf(grade);
    }
}

TEST_F(StrokeTest, ATakeKillsWhenItCostsAllThatIsLeft) {
    StartRally().AimAt(Aim::Good);
    player().SetHp(enemy().Atk() + 1);
    // A Good take swings only when it leaves its taker standing.
    PlayUntil([] { return player().Hp() == 1; });
    EXPECT_TRUE(Swings(player()));
    PlayUntil([] { return Strokes() == 3; });
    EXPECT_EQ(player().Hp(), 1);
    // Exactly the damage that is coming, so the take leaves zero, which is enough to kill.
    player().SetHp(enemy().Atk());
    PlayUntil([] { return player().isDead; });
    EXPECT_FALSE(Swings(player())) << "a Good take that kills has no swing";
    // The take that kills is not counted as a stroke; the fourth is the opponent's shot before it.
    EXPECT_EQ(Strokes(), 4);

    // Slow motion, the blow at full speed, and slow motion again, each in real seconds.
    const GameSetting& setting = GameSetting::Instance();
    for (const auto& [scale, seconds] : {std::pair{setting.deadTimeScale, setting.deadBlowUpDelay},
                                         {1, 0.1f},
                                         {setting.deadTimeScale, setting.deadSlowDuration}}) {
        EXPECT_EQ(Time::scale(), scale);
        EXPECT_FLOAT_EQ(Time::fixedStep(), 0.02f * scale);
        // Measured on the real clock, because the game's own clock slows with the scale.
        const double start = Time::realNow();
        game().StepUntil([now = scale] { return Time::scale() != now; });
        EXPECT_NEAR(Time::realNow() - start, seconds, 0.05);
    }
}

TEST_F(StrokeTest, APerfectShotDimsTheLightAndSlowsItsTakeWhenThatIsSwitchedOn) {
    options.set["perfectTakeSlowTime"] = "true";
    StartRally().AimAt(Aim::Good);
    SetEnemyGrade(Perfect);
    const float daylight = match().worldLight->intensity;
    PlayUntil([] { return Time::scale() < 1; });
    EXPECT_FLOAT_EQ(Time::scale(), 0.1f);
    // Time slows only for the last tenth of the flight, shortly before the take.
    EXPECT_NEAR(ball().GetFlyPercent(), 0.9f, 0.03f);
    EXPECT_LT(match().worldLight->intensity, daylight * 0.7f);

    // Only one Perfect shot is wanted: the player's take ends the slow motion, and the light is
    // back two strokes later.
    SetEnemyGrade(Good);
    PlayStrokes(1);
    EXPECT_EQ(Time::scale(), 1);
    PlayStrokes(2);
    EXPECT_FLOAT_EQ(match().worldLight->intensity, daylight);
}

TEST_F(StrokeTest, AShotAimedAtThePickupTakesItAtEverySpeedAndMakesEveryTakePerfect) {
    options.set["forcePerfectItemShowProb_b"] = "100";
    options.set["forcePerfectTime"] = "5";
    ForSeeds(8, [&](int seed) {
        StartRally().AimAt(Aim::Good);
        // Spreads the eight seeds evenly from a speed of 1 to the cap.
        const float speed = glm::mix(1.0f, GameSetting::Instance().maxSpdUpRatio, static_cast<float>(seed - 1) / 7);
        EditEnemyRows([&](EnemyPropertyTemplate& row) { row.normalBallSpd = row.criBallSpd = speed; });
        // One or two strokes, so that the pickup comes on a stroke of either side.
        PlayStrokes(seed % 2 + 1);
        TempDataManager::enemyPerfectTimes = 10;
        PlayStrokes(1);
        ASSERT_TRUE(match().curPerfectBuffItemGo);
        // The shot that is under way must not take it by luck.
        match().curPerfectBuffItemGo->SetActive(false);
        match().forceGetPerfectItem = true;
        PlayStrokes(1);
        match().curPerfectBuffItemGo->SetActive(true);
        // The wait also ends when the ball has flown its whole way, so a shot that misses the
        // pickup fails the next line instead of playing on.
        PlayUntil([] { return match().inForcePerfectBuff || ball().GetFlyPercent() == 1; });
        ASSERT_TRUE(match().inForcePerfectBuff);

        const int lost = Lost(player()) + Lost(enemy());
        const double start = Time::now();
        PlayUntil([] { return !match().inForcePerfectBuff; });
        EXPECT_NEAR(Time::now() - start, 5, 0.1);
        // The player still aims for Good, so an unchanged sum shows that the takes were made
        // Perfect.
        EXPECT_EQ(Lost(player()) + Lost(enemy()), lost);

        TempDataManager::playerPerfectTimes = TempDataManager::enemyPerfectTimes = 10;
        PlayStrokes(2);
        EXPECT_FALSE(match().curPerfectBuffItemGo);
    });
}

TEST_F(StrokeTest, ThePickupsAimEndsWithItsMatch) {
    options.set["forcePerfectItemShowProb_b"] = "100";
    ForSeeds(4, [&](int) {
        StartRally().AimAt(Aim::Good);
        const auto placePickup = [&] {
            TempDataManager::enemyPerfectTimes = 10;
            PlayStrokes(1);
            // An exception, because the ASSERT macros of GoogleTest cannot be used in a function
            // that returns a value.
            if (!match().curPerfectBuffItemGo) throw std::runtime_error("no pickup came");
            // Out of the ball's way, so that it stands and its launches go on counting.
            match().curPerfectBuffItemGo->SetActive(false);
            return Strokes();
        };
        placePickup();
        PlayUntil([] { return match().forceGetPerfectItem; });
        // Launches that the next match must not count on: an aim takes six at the least.
        PlayStrokes(5);
        LeaveThroughThePause();

        human().StartMatch();
        // This match is not begun by StartRally(), so the opponent gets its lasting hit points
        // here; it has to outlive the strokes up to the aim.
        enemy().SetMaxHp(kEndlessHp);
        enemy().SetHp(kEndlessHp);
        EXPECT_FALSE(match().forceGetPerfectItem);
        const int placed = placePickup();
        PlayUntil([] { return match().forceGetPerfectItem; });
        // Had the launches of the last match been kept, the aim would come after fewer than six.
        EXPECT_GE(Strokes() - placed, 6);
    });
}

TEST_F(StrokeTest, APickupAtTheBallsOwnDepthIsNotAimedAt) {
    StartRally();
    match().curPerfectBuffItemGo = Scene::Get().Create("Pickup");
    match().forceGetPerfectItem = true;
    // Moved along on every frame, the pickup stays beside the ball with no depth between them. An
    // aim at it would send the shot sideways, while the check wants it to go mostly along the
    // court.
    human().eachFrame = [] { match().curPerfectBuffItemGo->SetPosition(ball().node().position() + kRight * 2.0f); };
    PlayStrokes(1);
    EXPECT_LT(ball().curDirection.z, -0.8f);
}

TEST_F(StrokeTest, ABallThatLeavesAtACornerIsReportedOnce) {
    // The first lesson serves again for each report.
    options.set["enableGuide"] = "true";
    StartAtHome().AimAt(Aim::Never);
    for (int taps = 0; taps < 200 && !(match().ball && Strokes() > 0); ++taps) {
        TapCourt();
        game().StepSeconds(0.3);
    }
    const Ref<Ball> served = match().ball;
    // The right and the near edge are crossed at once. If both reported the ball, the lesson would
    // serve twice and two balls would be found.
    served->node().SetPosition({game().Get("OutRight").position().x, 5, game().Get("OutNear").position().z});
    EXPECT_TRUE(game().StepUntil([&] { return !served; }));
    EXPECT_EQ(Scene::Get().FindAll<Ball>().size(), 1u);
}

}  // namespace
