// Every row of the skill table, cast by each side and played to each of its endings.

#include "engine/physics/RigidBody.h"
#include "engine/render/PostVolume.h"
#include "engine/scene/Scene.h"
#include "framework/config/TableText.h"
#include "game/skills/CurveBall.h"
#include "game/skills/SkillJudge.h"
#include "game/skills/SkillJudgeLine.h"
#include "harness/MatchTest.h"
#include "screens/match/GamePanel.h"

namespace {

// Drives a running match through the harness, brings a skill to its cast and then checks that
// whatever ended it put the match back in order. Arm hands a side its skill and charge, Cast plays
// on until the match's skill state names it, and the Expect methods look for leftovers and play
// further strokes. SkillEndingTest combines caster and ending and sends the table's rows through
// one path: rally, choice of the take, cast, ending. The single tests after it set up timings
// outside that path. A rally has to be running before Arm, which writes to the match's roles.
constexpr const char *kPoweredBall = "2001", *kVolley = "2005", *kTimeSlow = "2006";

class SkillTest : public MatchTest {
protected:
    SkillTest() { options.set["enemyForcePlayerSkill"] = "true"; }

    // Gives that side the skill and a full charge, which it uses at its next chance.
    void Arm(bool isPlayer, const std::string& key) const {
        Role& role = *match().GetRole(isPlayer);
        role.curSkillTem = &SkillTemplate::Dic().at(key);
        role.SetSkillEnergy(Role::kFullEnergy);
        // Skill and charge are enough for the opponent. The player casts through the button, so it
        // is shown and then refreshed from the new charge, and the simulated player is told to
        // press it.
        if (!isPlayer) return;
        match().gamePanel->ccSkillBtn->SetActive(true);
        match().gamePanel->UpdatePlayerSkillBtn();
        human().usesSkills = true;
    }
    // Plays until the cast has come off.
    const SkillTemplate& Cast(bool isPlayer, const std::string& key) const {
        Arm(isPlayer, key);
        // Arm stored the address of the table's own row, so the wait below can compare pointers
        // instead of keys.
        const SkillTemplate* skill = match().GetRole(isPlayer)->curSkillTem;
        // The row alone would not do when both sides hold the same skill, as in a counter of a
        // volley by a volley; the side must match too.
        PlayUntil([&] { return skills().curSkillTem == skill && skills().isPlayerSkill == isPlayer; }, 10);
        // The simulated player would otherwise go on using skills in the strokes that follow.
        human().usesSkills = false;
        return *skill;
    }

    static std::size_t CurveBalls() { return Scene::Get().FindAll<CurveBall>().size(); }
    static int PointsOf(bool isPlayer) {
        return isPlayer ? TempDataManager::playerPoints : TempDataManager::enemyPoints;
    }
    // The opponent's grade can be set directly. The player's has to come from an aim, and whatever
    // is neither Perfect nor Good becomes a miss.
    void SetGrade(bool isPlayer, HitResult grade) const {
        if (!isPlayer) return SetEnemyGrade(grade);
        human().AimAt(grade == HitResult::Perfect ? Aim::Perfect : grade == HitResult::Good ? Aim::Good : Aim::Miss);
    }

    void ExpectNothingLeftBehind() const {
        EXPECT_EQ(Time::scale(), 1);
        EXPECT_EQ(Time::fixedStep(), Time::kDefaultFixedStep);
        EXPECT_EQ(CurveBalls(), 0u);
        // The rally's own ball may still be in the scene, so one is allowed, whereas a single
        // curve ball would already be a leftover.
        EXPECT_LE(Scene::Get().FindAll<Ball>().size(), 1u);
        EXPECT_FALSE(player().node().GetBelow<SkillJudgeLine>());
        EXPECT_FALSE(game().IsActive("Player/SkillJudge"));
        EXPECT_FALSE(match().postProcessVolume->node().active());
        EXPECT_FALSE(player().lockAnimPlay);
    }
    // Proves the match playable by playing it: with both sides set to return the ball, three more
    // strokes have to pass without a point. The leftovers are checked after the first of them.
    void ExpectPlayToGoOn() const {
        EXPECT_FALSE(skills().curSkillTem) << "the skill outlives its ending";
        enemy().curSkillTem = nullptr;
        SetEnemyGrade(HitResult::Good);
        human().AimAt(Aim::Perfect);
        human().usesSkills = false;
        // Compared with the later count instead of zero, because Miss arrives here with one point
        // already scored.
        const int points = Points();
        PlayStrokes(1);
        ExpectNothingLeftBehind();
        PlayStrokes(2);
        EXPECT_EQ(Points(), points);
        EXPECT_TRUE(game().IsActive("GamePanel/suspend"));
    }
    // Looks for leftovers twice, before the next match starts and again during its strokes. The
    // opponent's health is raised anew so that those strokes cannot end the match.
    void ExpectTheNextMatchToBeClean() const {
        ExpectNothingLeftBehind();
        human().StartMatch();
        EXPECT_FALSE(skills().curSkillTem);
        enemy().SetMaxHp(kEndlessHp);
        enemy().SetHp(kEndlessHp);
        ExpectPlayToGoOn();
    }
};

// The order is also the index into kEndings in NameOfCase, so a new ending needs its name at the
// same position there, a place in the instantiation's list and a branch in PlayToTheEnding.
enum class Ending { Taken, Missed, RunOut, Lethal, Countered, Left };

class SkillEndingTest : public SkillTest, public testing::WithParamInterface<std::tuple<bool, Ending>> {
protected:
    void PlayToTheEnding(const std::string& key) {
        StartRally();
        enemy().curSkillTem = nullptr;
        const bool isSlow = IsOfType(SkillTemplate::Tem(key), SkillType::TimeSlow);
        // A time slow is cast for the caster's own take.
        _playerTakes = isSlow == _playerCasts;
        PlayStrokes(2);

        // The player settles on an aim as the ring appears, which for a time slow is before the cast.
        if (_playerTakes) PlayStrokes(1);
        // An aim has to stand before the ring appears, hence the choice ahead of the cast when the
        // player takes.
        if (_playerTakes) ChooseTheTake();
        const SkillTemplate& skill = Cast(_playerCasts, key);
        // Until the cast has come off the opponent must go on returning the ball. A Miss set
        // earlier could end the rally in a point while Cast is still waiting.
        if (!_playerTakes) ChooseTheTake();
        if (isSlow) {
            // In a time slow's row the duration column holds the factor for the time scale, not a
            // number of seconds.
            EXPECT_FLOAT_EQ(Time::scale(), StrictFloat(skill.duration));
            EXPECT_TRUE(match().postProcessVolume->node().active());
        }

        switch (_ending) {
            case Ending::Taken: return Take(skill);
            case Ending::Missed:
            case Ending::RunOut: return Miss(skill);
            case Ending::Lethal: return Die();
            // A slow is countered by ending it with the skill button, other skills by casting a
            // volley back.
            case Ending::Countered: return isSlow ? StopTheSlow() : Counter();
            case Ending::Left: return Leave();
        }
    }

private:
    Role& taker() const { return *match().GetRole(_playerTakes); }
    // Health the taker has lost since ChooseTheTake. If 30 was gone by then and 100 is gone now,
    // the result is 70. This holds only for a taker that began the rally with kEndlessHp.
    int HpLost() const { return kEndlessHp - taker().Hp() - _hpLostBefore; }

    void ChooseTheTake() {
        const bool misses = _ending == Ending::Missed || _ending == Ending::RunOut;
        SetGrade(_playerTakes, misses ? HitResult::Miss : HitResult::Good);
        // Replaces the aim that SetGrade may just have chosen. If the opponent is the taker, its
        // Miss stands and the human stops aiming as well.
        if (_ending == Ending::RunOut) human().AimAt(Aim::Never);
        _hpLostBefore = kEndlessHp - taker().Hp();
    }

    // What taking all of it as Good costs.
    static int FullDamage(const SkillTemplate& skill) {
        // A skill without a route is carried by the rally's ball, so that ball's damage is the
        // whole cost.
        if (skill.routeName.empty()) return ball().GetRealDamage();
        int sum = 0;
        // Each shot's damage is cut to an integer before it is added. Ratios of 1.5 and 2.5 on a
        // ball of 35 give 52 + 87 = 139, where cutting the sum would give 140.
        for (float ratio : FloatList(skill.damage))
            sum += TruncateToInt(ratio * static_cast<float>(skills().oriBallDamage));
        return sum;
    }
    // The tutorial's last ball overtakes the others, and so ends the volley early or is missed.
    static bool CanBeTakenWhole(const SkillTemplate& skill) { return skill.key != "9999"; }

    void Take(const SkillTemplate& skill) {
        // Worked out before playing on, since the ball and the volley's base damage may hold other
        // values once the skill has ended.
        const int damage = FullDamage(skill);
        PlayUntil([] { return !skills().curSkillTem; }, 10);
        if (CanBeTakenWhole(skill)) {
            EXPECT_EQ(Points(), 0);
            EXPECT_EQ(HpLost(), damage);
        }
        ExpectPlayToGoOn();
    }

    void Miss(const SkillTemplate& skill) {
        const int damage = FullDamage(skill);
        PlayUntil([] { return Points() > 0; }, 10);
        // The point goes to whoever did not take the ball.
        EXPECT_EQ(PointsOf(!_playerTakes), 1);
        if (_playerTakes || CanBeTakenWhole(skill)) {
            // A miss costs the point alone unless the row forces its damage, in which case the
            // taker also loses the full sum.
            EXPECT_EQ(HpLost(), skill.forceDamage ? damage : 0);
        }
        // A miss is no stroke, so the opponent's time slow lasts until the next one: the serve after the point.
        if (!_playerTakes && IsOfType(&skill, SkillType::TimeSlow)) {
            EXPECT_EQ(skills().curSkillTem, &skill);
            EXPECT_LT(Time::scale(), 1);
            PlayUntil([] { return !skills().curSkillTem; }, 10);
            EXPECT_FALSE(match().resetting) << "the slow ended before the serve";
        } else {
            // Other skills have to be gone at the very moment of the point, before a further
            // stroke could clear them away.
            ExpectNothingLeftBehind();
            game().StepSeconds(2.5);
        }
        // Still one: neither the wait nor the serve may have scored again.
        EXPECT_EQ(Points(), 1);
        ExpectPlayToGoOn();
    }

    void Die() {
        // A head worn by the opponent can be won with the match, which would bring its reward into
        // the way home.
        TempDataManager::enemyUseHeadSkinId.clear();
        // With one point of health left, the next hit that costs any is lethal.
        taker().SetHp(1);
        PlayUntil([&] { return taker().isDead; }, 10);
        // The death's own time scale has to take over even from a time slow that was running.
        EXPECT_EQ(Time::scale(), GameSetting::Instance().deadTimeScale);
        EXPECT_EQ(human().FinishMatch(), _playerTakes ? Outcome::Lost : Outcome::Won);
        EXPECT_EQ(Points(), 0);
        human().GoHome();
        EXPECT_EQ(game().store().GetInt("NumberOfGames"), 1);
        ExpectTheNextMatchToBeClean();
    }

    void Counter() {
        // The roles turn round: the first caster now receives the volley and has to return all of
        // it for the score to stay at zero.
        SetGrade(_playerCasts, HitResult::Perfect);
        const SkillTemplate& answer = Cast(_playerTakes, kVolley);
        std::size_t shots = 0;
        // The comma expression does two jobs. Its left side keeps the highest number of balls
        // seen, because the list may be empty again by the end, and its right side alone decides
        // when to stop.
        PlayUntil([&] { return shots = std::max(shots, skills().skillBallList.size()), !skills().curSkillTem; }, 10);
        EXPECT_EQ(shots, static_cast<std::size_t>(answer.number));
        EXPECT_EQ(Points(), 0);
        ExpectPlayToGoOn();
    }

    void StopTheSlow() {
        // When the opponent cast the slow, the player has nothing on the button yet and is given a
        // time slow of its own. When the player cast it, the same button ends it.
        if (!_playerCasts) Arm(true, kTimeSlow);
        // Arm has just switched the simulated player's skill use on; off again, so that the tap
        // below is the only press.
        human().usesSkills = false;
        game().Step(2);
        game().Tap("GamePanel/SkillBtn");
        ExpectNothingLeftBehind();
        ExpectPlayToGoOn();
    }

    void Leave() {
        game().StepSeconds(0.3);
        LeaveThroughThePause();
        EXPECT_EQ(Points(), 0);
        ExpectTheNextMatchToBeClean();
    }

    const bool _playerCasts = std::get<bool>(GetParam());
    const Ending _ending = std::get<Ending>(GetParam());
    // Set for each row from isSlow == _playerCasts. The player's slow gives true == true, so the
    // player takes; the player's volley gives false == true, so the opponent does; the opponent's
    // volley gives false == false, the player again.
    bool _playerTakes = false;
    int _hpLostBefore = 0;
};

TEST_P(SkillEndingTest, LeavesNothingBehind) {
    // The keys are read in a child process, so this one has not started a game before the first
    // row is played. Each key is appended behind a comma and the leading one is cut, ",a,b"
    // becoming "a,b", which needs at least one row in the table.
    const auto keys = Split(InChild([&] {
                                StartEmpty();
                                std::string text;
                                for (const SkillTemplate& row : SkillTemplate::Dic()) text += "," + row.key;
                                return text.substr(1);
                            }),
                            ",");
    // The run number serves as the row here. It starts at 1, hence the index one lower.
    ForSeeds(std::ssize(keys), [&](int number) {
        SCOPED_TRACE("skill " + keys[number - 1]);
        PlayToTheEnding(keys[number - 1]);
    });
}

// Caster and ending together make the name unique: (true, Lethal) becomes PlayersLethal.
std::string NameOfCase(const testing::TestParamInfo<SkillEndingTest::ParamType>& info) {
    constexpr const char* kEndings[] = {"Taken", "Missed", "RunOut", "Lethal", "Countered", "Left"};
    const auto [playerCasts, ending] = info.param;
    return std::string(playerCasts ? "Players" : "Opponents") + kEndings[static_cast<int>(ending)];
}

INSTANTIATE_TEST_SUITE_P(, SkillEndingTest,
                         testing::Combine(testing::Bool(),
                                          testing::Values(Ending::Taken, Ending::Missed, Ending::RunOut, Ending::Lethal,
                                                          Ending::Countered, Ending::Left)),
                         NameOfCase);

TEST_F(SkillTest, AVolleyIsShotAtItsIntervalWithItsDamageRatios) {
    StartRally();
    // The row is rewritten before the cast, as the skill refers to the table's row and not to a
    // copy. Two ratios for three shots leave the last one without a ratio.
    auto& row = const_cast<SkillTemplate&>(SkillTemplate::Dic().at(kVolley));
    std::tie(row.number, row.interval, row.damage, row.routeName) = std::tuple(3, 0.5f, "1.5,2", "99,left,right");
    Cast(false, kVolley);
    skills().oriBallDamage = 35;
    const double start = Time::now();
    for (std::size_t shot = 0; shot < 3; ++shot) {
        PlayUntil([&] { return skills().skillBallList.size() > shot; });
        // The shots are due 0, 0.5 and 1 s after the cast; the tolerance allows for the frames in
        // between.
        EXPECT_NEAR(Time::now() - start, 0.5 * static_cast<double>(shot), 0.04);
        EXPECT_EQ(skills().skillBallList[shot]->isFinishBall, shot == 2);
    }
    // 1.5 times 35 is 52.5, cut to 52; 2 times 35 is 70; the finishing ball has no ratio and keeps
    // the plain 35.
    EXPECT_THAT(skills().curveBallDamageList, testing::ElementsAre(52, 70, 35));
}

TEST_F(SkillTest, ATimeSlowSlowsAVolleyWhichOutlastsIt) {
    StartRally();
    const SkillTemplate& volley = Cast(false, kVolley);
    // It is too late for the button's own cue, which came with the cast.
    player().curSkillTem = SkillTemplate::Tem(kTimeSlow);
    match().OnEnemyHitCurveBall();
    Cast(true, kTimeSlow);
    PlayUntil([] { return skills().skillBallList.size() == 4; });
    EXPECT_LT(Time::scale(), 1);

    // So little energy is used up within the two frames below, which ends the slow by exhaustion
    // while the volley is still in flight.
    player().SetSkillEnergy(0.1f);
    game().Step(2);
    EXPECT_EQ(Time::scale(), 1);
    // The slow had taken the volley's place as the current skill and has to hand it back, or the
    // remaining shots would belong to no skill.
    EXPECT_EQ(skills().curSkillTem, &volley);
    PlayUntil([] { return !skills().curSkillTem; });
    EXPECT_EQ(player().Hp(), kEndlessHp);
    ExpectPlayToGoOn();
    EXPECT_EQ(Points(), 0);
}

TEST_F(SkillTest, ATimeSlowEndsWithItsCastersStrokeWhoseTakeChargesNothing) {
    ForSeeds(2, [&](int number) {
        const bool isPlayer = number == 1;
        SCOPED_TRACE(isPlayer ? "the player's slow" : "the opponent's slow");
        StartRally();
        // The player's energy stays where it is put.
        const_cast<SkillTemplate&>(SkillTemplate::Dic().at(kTimeSlow)).interval = 0;
        PlayStrokes(2);
        Role& caster = *match().GetRole(isPlayer);
        const SkillTemplate& slow = Cast(isPlayer, kTimeSlow);
        // Neither empty nor full, so that a gain and a loss would both show at the end.
        caster.SetSkillEnergy(50);
        const int strokes = Strokes();

        // The player's take puts the touch surface away, and with it the slow. The opponent takes the ball at the end
        // of its flight and holds it through the hit stop, still slowed.
        PlayUntil([&] {
            return isPlayer ? !match().operPanel->active()
                            : ball().GetIsPlayerHit() && ball().GetFlyPercent() >= 1 && ball().rb->kinematic();
        });
        EXPECT_EQ(Strokes(), strokes) << "the take is not yet launched";
        EXPECT_EQ(skills().curSkillTem, isPlayer ? nullptr : &slow);
        EXPECT_FLOAT_EQ(Time::scale(), isPlayer ? 1 : StrictFloat(slow.duration));

        PlayUntil([&] { return Strokes() > strokes; });
        EXPECT_FALSE(skills().curSkillTem);
        EXPECT_EQ(Time::scale(), 1);
        EXPECT_EQ(caster.SkillEnergy(), 50);
    });
}

TEST_F(SkillTest, ABallThatEndsShortOfTheOpponentIsTakenThere) {
    StartRally();
    const SkillTemplate& volley = Cast(true, kVolley);
    // The knock of a Good take would carry it back.
    SetEnemyGrade(HitResult::Perfect);
    // Wait for the last shot before moving the opponent, so that the whole volley is already under
    // way when its target shifts.
    PlayUntil([&] { return std::ssize(skills().skillBallList) == volley.number; });
    enemy().node().SetPosition(enemy().node().position() + kRight * 4.0f);
    PlayUntil([] { return !skills().curSkillTem; }, 5);
    ExpectPlayToGoOn();
}

TEST_F(SkillTest, TheButtonDoesNotAnswerInTheHitStop) {
    StartRally();
    // Lengthened so that the tap below falls well inside the hit stop.
    player().perfectHitLagTime = 0.6f;
    PlayStrokes(2);
    Arm(true, kPoweredBall);
    human().usesSkills = false;
    PlayUntil([] { return !match().operPanel->active(); });
    game().Tap("GamePanel/SkillBtn");
    // A cast would have spent the charge; a full one shows that the tap was ignored.
    EXPECT_EQ(player().SkillEnergy(), Role::kFullEnergy);
    ExpectPlayToGoOn();
}

TEST_F(SkillTest, AfterCounteringAVolleyATapStrikesNothing) {
    StartRally();
    Cast(false, kVolley);
    Cast(true, kPoweredBall);
    const int strokes = Strokes();
    game().Down({540, 900});
    game().Up({540, 900});
    game().StepSeconds(0.4);
    EXPECT_EQ(Strokes(), strokes);
    EXPECT_FALSE(match().operPanel->active());
    EXPECT_EQ(Points(), 0);
}

TEST_F(SkillTest, NeitherASwingNorTheEndOfADashReplacesACast) {
    StartRally();
    Arm(true, kTimeSlow);
    // The lock marks the cast's animation as running, so the tap that follows lands in the middle
    // of it.
    PlayUntil([] { return player().lockAnimPlay; });
    game().Down({540, 900});
    game().Up({540, 900});
    EXPECT_TRUE(game().StepUntil([] { return match().GetInSkillTimeSlow(); }, 3));
}

TEST_F(SkillTest, LeavingDuringACastReleasesTheFigure) {
    StartRally();
    Arm(true, kTimeSlow);
    PlayUntil([] { return player().lockAnimPlay; });
    LeaveThroughThePause();
    // The same figure is shown on the home screen, where a cast that was broken off must not leave
    // it in its pose.
    EXPECT_EQ(game().LookOf("Player/Models/#0").state, "Idle");
    ExpectTheNextMatchToBeClean();
}

}  // namespace
