/*
 * Covers the helper functions from plain arithmetic and formatting up to those that act on a
 * running game. The first two tests need no game, while the others start one and look at its
 * nodes, sounds, reports and calls to the host. Several helpers remember earlier calls, such as
 * the last tip or the last failed advert, so the order of calls within a test matters.
 */
#include "game/GameHelper.h"

#include "engine/motion/Animator.h"
#include "engine/scene/Scene.h"
#include "framework/ui/ParticleSystemTarget.h"
#include "harness/MatchTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

using GameHelperTest = MatchTest;

TEST(GameHelper, GrowthRoundsHalvesToEven) {
    // The results fit the base plus the growth for each level above the first: level 4 with growth
    // 0.5 gives 1.5, which rounds to 2, while level 2 gives 0.5, which rounds to 0.
    EXPECT_EQ(GameHelper::CaculateProperty(1, 7, 2.5f), 2);
    EXPECT_EQ(GameHelper::CaculateProperty(2, 0.5f, 0), 0);
    EXPECT_EQ(GameHelper::CaculateProperty(4, 0.5f, 0), 2);
    EXPECT_EQ(GameHelper::CaculateProperty(51, -1, 50), 0);
    EXPECT_EQ(GameHelper::RoundToVector3Int({-0.5f, 2.5f, 3.5f}), glm::ivec3(0, 2, 4));
}

TEST(GameHelper, WritesTimesAndColours) {
    // This format has no hours, so minutes run on past 59 and 3600 seconds read 60:00.
    for (const auto& [seconds, text] : {std::pair{9, "00:09"}, {599, "09:59"}, {600, "10:00"}, {3600, "60:00"}}) {
        EXPECT_EQ(GameHelper::FormatTimeMS(seconds), text);
    }
    EXPECT_EQ(GameHelper::FormatTimeHMS(3725), "01:02:05");
    EXPECT_EQ(GameHelper::FormatTimeHMS(36000), "10:00:00");
    // Half of 255 is 127.5, which rounds to 128, or 80 in hexadecimal.
    EXPECT_EQ(GameHelper::ColorToHex({1, 0.5f, 0, 1}), "FF8000FF");
    // Only the first eight digits are read, and they are written back in capitals. Six digits,
    // without an alpha, are refused.
    EXPECT_EQ(GameHelper::ColorToHex(GameHelper::HexToColor("69e04510 and more")), "69E04510");
    EXPECT_THROW(GameHelper::HexToColor("FF8000"), std::invalid_argument);
}

TEST_F(GameHelperTest, AsksAnAnimatorForItsClips) {
    Start();
    const Ref<Animator> body = player().node().GetBelow<Animator>();
    const float cast = GameHelper::GetAnimatorClipEventTime(body, "CastSmash", "OnCastSkill");
    EXPECT_GT(cast, 0);
    EXPECT_GT(GameHelper::GetAnimatorClipLength(body, "CastSmash"), cast);
    // A clip without the event answers -1, and a missing animator has a clip length of 0, so
    // callers need not test for either first.
    EXPECT_EQ(GameHelper::GetAnimatorClipEventTime(body, "Idle", "OnCastSkill"), -1);
    EXPECT_EQ(GameHelper::GetAnimatorClipLength(nullptr, "Idle"), 0);
}

TEST_F(GameHelperTest, RewardsFlyToTheirTarget) {
    Start().StepSeconds(2);
    Node& from = Scene::Get().Create("From", game().Get("Canvas"));
    Node& to = game().Get("TopPanel/gold_ico");
    GameHelper::FlyItem(ItemType::RacketSkin, from, to, 3);
    // For a racket skin nothing is created to fly, unlike for strength below.
    EXPECT_EQ(from.childCount(), 0);

    GameHelper::FlyItem(ItemType::Strength, from, to, 3);
    EXPECT_EQ(from.GetBelow<ParticleSystemTarget>()->Target, Ref<Node>(to));
    EXPECT_EQ(from.GetBelow<ParticleSystemTarget>()->finishSoundId, "Tennis");
    GameHelper::FlyText("+5", from, to, 1);
    game().StepSeconds(1.1);
    EXPECT_EQ(game().TextOf("FlyText"), "+5");
    // The text has arrived after 1.1 seconds but is still there. Only after the longer wait below
    // must it be gone.
    EXPECT_LT(glm::distance(game().Get("FlyText").position(), to.position()), 1);
    game().StepSeconds(6);
    EXPECT_THAT(game().TakeSounds(), testing::Contains(SoundTemplate::Dic().at("Tennis").ClipPath));
    EXPECT_FALSE(game().Find("FlyText"));
}

TEST_F(GameHelperTest, ShowsOneTipAtATime) {
    Start();
    GameHelper::ShowTips("first");
    GameHelper::ShowTips("dropped");
    // The second tip is dropped, not queued, while the first is still up.
    EXPECT_EQ(game().Get("UpCanvas").childCount(), 1);
    ASSERT_TRUE(game().StepUntil([&] { return !game().Find("TipPanel"); }));
    GameHelper::ShowTips("third");
    EXPECT_TRUE(game().IsActive("TipPanel"));
}

TEST_F(GameHelperTest, OpensTheSignInOnceOnADayWithoutOne) {
    EXPECT_FALSE(Start().Find("SignInPanel"));
    // A day later the panel opens. It is destroyed and asked for again on the same day, and must
    // then stay away.
    game().MoveClock(24 * 3600);
    GameHelper::CheckShowSignPanel();
    game().Get("SignInPanel").Destroy();
    game().Step();
    GameHelper::CheckShowSignPanel();
    EXPECT_FALSE(game().Find("SignInPanel"));
}

TEST_F(GameHelperTest, ARewardedAdvertPaysOnlyWhenWatchedAndReportsEachOutcome) {
    Start();
    int rewards = 0;
    // Each call shows one advert and returns the reports that were made since the last one, so the
    // expectations below concern only their own call.
    const auto show = [&](AdvertMode mode, const char* type) {
        game().SetAdverts(mode);
        GameHelper::ShowRewardAD([&] { ++rewards; }, type, {{"level", 3}});
        game().Step(5);
        return TakeReports();
    };
    EXPECT_THAT(show(AdvertMode::Watch, "reborn"),
                ElementsAre("rewardedVideoFinish", "AdImpression", "rewardedVideo type=reborn action=ok level=3"));
    EXPECT_THAT(show(AdvertMode::Cancel, "reborn"), ElementsAre("rewardedVideo action=fail reason=cancel"));

    const auto notReady = ElementsAre(StartsWith("rewardedVideo action=fail reason=notready network="));
    EXPECT_THAT(show(AdvertMode::None, "reborn"), notReady);
    EXPECT_TRUE(game().IsActive("TipPanel"));
    // A second failure in a row for the same type is not reported. After a failure for another
    // type the first is reported again, which shows that only the latest type is remembered.
    EXPECT_THAT(show(AdvertMode::None, "reborn"), IsEmpty());
    EXPECT_THAT(show(AdvertMode::None, "winDouble"), notReady);
    EXPECT_THAT(show(AdvertMode::None, "reborn"), notReady);
    // Of all these calls, only the advert that was watched to its end paid.
    EXPECT_EQ(rewards, 1);
}

TEST_F(GameHelperTest, AnInterstitialIsHeldBackByAnyOfItsThreeReasons) {
    Start();
    int closed = 0;
    const auto ask = [&] {
        GameHelper::ShowInterAD([&] { ++closed; });
        game().Step(5);
    };
    // Each reason is set up alone: the time before which none may show, then the flag for a
    // watched reward, then the lack of an advert. The clock and the reset clear one before the
    // next is tried.
    TempDataManager::noInterEndTime = options.now.AddSeconds(60);
    ask();
    game().MoveClock(60);
    TempDataManager::hasWatchResultRewardAD = true;
    ask();
    TempDataManager::Reset();
    game().SetAdverts(AdvertMode::None);
    ask();
    // A refused advert must not be recorded as shown, so the time still has its default value.
    EXPECT_EQ(TempDataManager::lastShowInterADTime, DateTime());

    game().SetAdverts(AdvertMode::Watch);
    ask();
    EXPECT_THAT(game().host().CallsOf("ShowInterstitialAdForTag"), SizeIs(1));
    // The callback has run once in four requests, so a refused request does not call it.
    EXPECT_EQ(closed, 1);
    EXPECT_LT(GameHelper::GetTimeSpanSecondByNow(TempDataManager::lastShowInterADTime), 1);
}

}  // namespace
