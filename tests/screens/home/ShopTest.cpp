/*
 * Plays the skin shop through its screen: looking, swiping, drawing, unlocking and wearing, along
 * with adverts, quitting and being killed in mid-draw. OpenShop puts fixed prices in place and
 * opens the panel, Cell turns a skin's id into a node path, and Gold, Draws and StoredIds read the
 * save, so a draw is judged by what was stored. ShopUnlockTest starts with two heads awaiting
 * their unlock, and DrawKillTest breaks one draw off at several moments. Two advert draws join the
 * shared rewarded advert tests at the end.
 */
#include <fmt/format.h>

#include <ostream>

#include "engine/platform/HostProtocol.h"
#include "engine/ui/Image.h"
#include "framework/config/Tables.h"
#include "framework/ui/UGUIPageView.h"
#include "framework/util/Serialization.h"
#include "harness/MatchTest.h"
#include "playthrough/RewardedAdvertTest.h"
#include "screens/home/SkinItem.h"
#include "screens/home/SkinPanel.h"

using testing::Contains;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

using Ids = RecordUtil::IdList;

constexpr int kGold = 1000;
constexpr double kLongestDraw = 4.5;
// The prices of these tests. The heads' second page is not listed.
constexpr const char* kPrices = "RacketSkin%^%%^%0,1%^%120,0%-%HeadSkin%^%%^%0%^%100";
// Exchanges the means of payment: here the first racket page and the first head page are drawn for
// an advert, and the second racket page for gold.
constexpr const char* kAdvertPrices = "RacketSkin%^%%^%1,0%^%0,120%-%HeadSkin%^%%^%1%^%0";

// Builds the form in which the save keeps a list of ids; StoredIds is its inverse.
std::string StoredForm(Ids ids) {
    return Serialization<std::string>(std::move(ids)).ToJson();
}

Ids StoredIds(Harness& game, const char* key) {
    return Serialization<std::string>::FromJson(game.store().GetString(key)).ToList();
}

void Prepare(HarnessOptions& options) {
    options.store["gold"] = kGold;
}

void OpenShop(Harness& game, const char* prices = kPrices) {
    game.StepSeconds(1);
    // The prices go in once the game is running and before the panel opens, so that the panel is
    // built from them.
    ShopTemplate::SetSerializeCsv(prices);
    // A failed ASSERT leaves this function alone and not the calling test, and it needs the void
    // return type.
    ASSERT_EQ(game.Tap("HomePanel/skin"), "skin");
    game.StepSeconds(0.6);
}

// Toward the next page for 1, and the one before for -1.
void Swipe(Harness& game, float direction, double settleSeconds = 0.6) {
    const Vec2 middle(game.Get("SkinPanel/ScrollView").position());
    game.Down(middle + Vec2(300 * direction, 50));
    // The finger goes down at 300 and passes 200, 0 and -300, one position per frame, so that it
    // reads as a drag. A direction of -1 mirrors the path. With settleSeconds at 0 the page is
    // still sliding on return.
    for (const float x : {200, 0, -300}) {
        game.Step();
        game.Move(middle + Vec2(x * direction, 50));
    }
    game.Step();
    game.Up(middle + Vec2(-300 * direction, 50));
    game.StepSeconds(settleSeconds);
}

// The skins' keys count from 1001 in the shop's order.
std::string Cell(const std::string& skinId, const char* part = nullptr) {
    // Pages hold six cells. Skin 1008 has index 7, so it lies on page 7 / 6 = 1 at place 7 % 6 =
    // 1, both counted from zero.
    const int index = std::stoi(skinId) - 1001;
    const std::string cell = fmt::format("SkinPanel/Content/#{}/#{}", index / 6, index % 6);
    return part ? cell + '/' + part : cell;
}

class ShopTest : public MatchTest {
protected:
    ShopTest() {
        Prepare(options);
        options.fps = 30;
    }

    // Waits out even a long roulette, so the grant has been made on return.
    void Draw() {
        game().Tap("Gold_btn");
        game().StepSeconds(kLongestDraw);
    }
    // Read from the save and not from memory, so a change that was not stored fails here.
    int Gold() const { return Stored("gold"); }
    int Draws() const { return Stored("TotalDrawTimes"); }
};

TEST_F(ShopTest, CellsShowRarityOwnershipAndParts) {
    options.store["racketPartsDict"] = R"({"keys":["1010"],"values":[1]})";
    OpenShop(Start());

    const std::pair<const char*, std::vector<std::string>> kShown[] = {
        {"1001", {"bg01", "equiped"}},
        {"1002", {"bg02", "skillIconGrp", "locked"}},
        {"1008", {"bg03", "top03", "skillIconGrp", "locked", "PartInfoText"}},
        {"1010", {"bg04", "top04", "skillIconGrp", "locked", "PartInfoText"}},
    };
    for (const auto& [id, expected] : kShown) {
        std::vector<std::string> shown;
        // The marks are gathered in this order, so the expected lists above have to follow it.
        for (const char* mark : {"bg01", "bg02", "bg03", "bg04", "top03", "top04", "skillIconGrp", "locked", "equiped",
                                 "PartInfoText", "SkinLocked"}) {
            if (game().IsActive(Cell(id, mark))) shown.push_back(mark);
        }
        EXPECT_EQ(shown, expected) << id;
    }
    EXPECT_EQ(game().TextOf(Cell("1010", "PartInfoText")), "1/3");
    EXPECT_EQ(game().LookOf(Cell("1010", "skillIcon")).sprite, "skill_clock");
    // Index 3 counts from zero and goes with bg04, the fourth rarity.
    EXPECT_EQ(game().Get(Cell("1010", "skillIcon")).Get<Image>()->color(),
              game().Get(Cell("1010")).Get<SkinItem>()->skillRarityColors.at(3));

    const Node& table = game().Get(Cell("1001", "Racket"));
    const Vec3 before = table.forward();
    game().StepSeconds(5);
    // 450 degrees in 5 s leave the table at a right angle to where it stood, where the dot product
    // is 0.
    EXPECT_NEAR(glm::dot(before, table.forward()), 0, 0.05f) << "a turn and a quarter";
}

TEST_F(ShopTest, ThePriceFollowsThePageAndStopsAtTheEnds) {
    OpenShop(Start());
    // There is no page before the first, so the price of the first has to stay.
    Swipe(game(), -1);
    EXPECT_EQ(game().TextOf("GoldCost"), "120");
    // The first swipe reaches the last page and the second finds no further one; both have to end
    // at the advert button.
    for (int swipes = 0; swipes < 2; ++swipes) {
        Swipe(game(), 1);
        EXPECT_TRUE(game().IsActive("AD_btn"));
        EXPECT_FALSE(game().IsActive("Gold_btn"));
    }

    game().Tap("Player_Button");
    game().StepSeconds(0.6);
    EXPECT_EQ(game().TextOf("GoldCost"), "100");
    EXPECT_TRUE(game().IsActive("PageIndicator/#0/check"));
    Swipe(game(), 1);
    // This page has no price in kPrices, so the amount is the shop's own.
    EXPECT_EQ(game().TextOf("GoldCost"), "200");
}

TEST_F(ShopTest, RefusalsCostNothingAndSayWhy) {
    // One short of the cheapest draw.
    options.store["gold"] = 99;
    options.store["ownRacketSkinIds"] = StoredForm({"1001", "1002", "1003", "1004", "1005", "1006"});
    OpenShop(Start());
    // The gold is short here too, yet the tip differs from the one for the head page below: a page
    // with nothing left to win is reported before an empty purse.
    ExpectTip("Gold_btn", "@1079");
    game().Tap("Player_Button");
    ExpectTip("Gold_btn", "@1070");
    ExpectTip(Cell("1001"), "@1080");
    Swipe(game(), 1);
    ExpectTip("Gold_btn", "@1087");

    EXPECT_EQ(Gold(), 99);
    EXPECT_EQ(Draws(), 0);
    EXPECT_EQ(RecordUtil::curHeadSkinId, "");
}

TEST_F(ShopTest, TheFirstRouletteHoldsTheShopAndStopsOnTheFlameRacket) {
    // Exactly one draw, so the empty purse after the tap shows that payment comes before the
    // roulette.
    options.store["gold"] = 120;
    options.fps = 60;
    OpenShop(Start());
    game().TakeSounds();
    game().Tap("Gold_btn");
    EXPECT_EQ(Gold(), 0);
    // None of these may act while the roulette runs. A second press of the draw button would also
    // find the purse empty and raise a tip, hence the check for TipPanel below.
    for (const char* button : {"SkinPanel/Return", "Player_Button", "Gold_btn"}) game().Tap(button);
    Swipe(game(), 1, 0);
    EXPECT_FALSE(game().Find("TipPanel"));

    // Two passes over five cells take 2.5 s, and the winner is the first of the third.
    game().StepSeconds(2.2);
    // About 2.3 s have passed with the frames of the swipe, just short of the 2.5; the next 0.3 s
    // cross it.
    EXPECT_NE(game().LookOf(Cell("1002")).state, "draw_yes");
    game().StepSeconds(0.3);
    EXPECT_EQ(game().LookOf(Cell("1002")).state, "draw_yes");
    // The winner is lit but not yet granted; the count rises together with the grant, half a
    // second later.
    EXPECT_EQ(Draws(), 0);
    game().StepSeconds(0.5);

    // Two passes over five cells, one sound a cell. TakeSounds before the tap dropped the earlier
    // ones.
    EXPECT_THAT(game().TakeSounds(), Contains(SoundTemplate::Dic().at("random").ClipPath).Times(10));
    EXPECT_THAT(StoredIds(game(), "ownRacketSkinIds"), ElementsAre("1001", "1002"));
    EXPECT_EQ(Draws(), 1);
    EXPECT_THAT(TakeReports(), Contains("draw TotalDrawTimes=1"));
    // Winning a racket does not equip it.
    EXPECT_EQ(RecordUtil::curRacketSkinId, "1001");
    EXPECT_FALSE(game().IsActive(Cell("1002", "locked")));
    EXPECT_TRUE(game().IsActive("Gold_btn"));
    EXPECT_FALSE(game().IsActive("HomePanel"));
}

TEST_F(ShopTest, TheWonModelShowsItsFrontWhileItsWinPlaysAndThenTurnsOn) {
    options.store["ownHeadSkinIds"] = StoredForm({"1001", "1002"});
    options.store["unlockedHeadSkinIds"] = options.store["shopFinishUnlockHeadSkinIds"] = StoredForm({"1003"});
    OpenShop(Start());
    // A canvas is seen from -z; a racket may show either side of its face.
    const auto facing = [&](const std::string& model, bool twoSided) {
        // The forward vector is laid flat onto x and z and scaled to length one, so a tilt does
        // not count and 1 means facing the viewer squarely.
        const Vec3 front = game().Get(model).forward();
        const float toViewer = -front.z / glm::length(Vec2(front.x, front.z));
        return twoSided ? std::abs(toViewer) : toViewer;
    };
    // The first racket draw ends on the flame racket; the head tab has one head to win.
    for (const auto& [tab, id, stand, twoSided] :
         {std::tuple{"", "1002", "RacketStand", true}, {"Player_Button", "1003", "HeadStand", false}}) {
        // The racket tab is the one that opens first, so it has no button to press.
        if (*tab) game().Tap(tab);
        game().Tap("Gold_btn");
        ASSERT_TRUE(game().StepUntil([&] { return game().LookOf(Cell(id)).state == "draw_yes"; }, kLongestDraw));
        const std::string model = Cell(id, stand) + "/#0";
        game().StepSeconds(0.5);
        // Within 3 degrees of the front, half a second after the win and again a second later.
        // After another second and a half the model must have turned more than 30 degrees away.
        EXPECT_GT(facing(model, twoSided), std::cos(glm::radians(3.0f))) << id;
        game().StepSeconds(1);
        EXPECT_GT(facing(model, twoSided), std::cos(glm::radians(3.0f))) << id;
        game().StepSeconds(1.5);
        EXPECT_LT(facing(model, twoSided), std::cos(glm::radians(30.0f))) << id << " turns on";
    }
}

TEST_F(ShopTest, ARacketIsCollectedInPartsAndItsSkillUsed) {
    // Leaves 1006 as the page's one racket to win, so both draws have to yield its parts.
    options.store["ownRacketSkinIds"] = StoredForm({"1001", "1002", "1003", "1004", "1005"});
    OpenShop(Start());
    Draw();
    EXPECT_EQ(game().TextOf(Cell("1006", "PartInfoText")), "1/2");
    ExpectTip(Cell("1006"), "@1080");
    Draw();
    EXPECT_FALSE(game().IsActive(Cell("1006", "PartInfoText")));
    EXPECT_EQ(Gold(), kGold - 240);

    // The second tap must not take the racket off again, in contrast to a head, which a second tap
    // removes.
    for (int taps = 0; taps < 2; ++taps) game().Tap(Cell("1006"));
    EXPECT_EQ(game().store().GetString("curRacketSkinId"), "1006");
    EXPECT_TRUE(game().IsActive(Cell("1006", "equiped")));
    EXPECT_FALSE(game().IsActive(Cell("1001", "equiped")));
    EXPECT_TRUE(game().Find("Player/TennisRacket/Lollipop"));

    game().Tap("SkinPanel/Return");
    SimulatedPlayer someone(game());
    someone.StartMatch();
    SetEnemyGrade(HitResult::Good);
    // Keeps the opponent alive until the player has charged up and cast the racket's skill.
    enemy().SetMaxHp(kEndlessHp);
    enemy().SetHp(kEndlessHp);
    ASSERT_TRUE(someone.PlayUntil([&] { return skills().volley() && skills().isPlayerSkill; }, 120));
    EXPECT_EQ(skills().volley()->key, RacketSkinTemplate::Dic().at("1006").skillId);
}

TEST_F(ShopTest, AHeadIsWonUnlockedDrawnAndWorn) {
    options.store["ownHeadSkinIds"] = StoredForm({"1001", "1002"});
    // High levels make the simulated player's win certain enough to ask for it.
    options.store["goodHitLevel"] = options.store["criHitLevel"] = options.store["hpLevel"] = 200;
    const std::string head = InChild([&] {
        SimulatedPlayer someone(Start());
        someone.StartMatch();
        const std::string worn = TempDataManager::enemyUseHeadSkinId;
        EXPECT_EQ(someone.FinishMatch(), SimulatedPlayer::Outcome::Won);
        bool shown = false;
        // The reward panel may come and go on the way home, so each frame is looked at and one
        // sighting is enough.
        someone.eachFrame = [&] { shown |= game().IsActive("HeadSkinRewardPanel"); };
        someone.GoHome();
        EXPECT_TRUE(someone.PlayUntil([&] { return game().IsActive("HomePanel/skin_new"); }, 5));
        EXPECT_TRUE(shown);
        return worn;
    });
    ASSERT_NE(head, "");

    // The child has won the head and saved it. Clearing the prepared values lets this start meet
    // that save.
    options.store.clear();
    OpenShop(Start());
    EXPECT_TRUE(game().IsActive("player_new"));
    game().Tap("Player_Button");
    EXPECT_FALSE(game().IsActive("player_new"));
    EXPECT_TRUE(game().IsActive(Cell(head, "SkinLocked")));
    game().StepSeconds(1.5);
    EXPECT_FALSE(game().IsActive(Cell(head, "SkinLocked")));
    // Once the unlock has been shown, the head leaves the waiting list, so it is not shown a
    // second time.
    EXPECT_THAT(StoredIds(game(), "shopAnimUnlockHeadSkinIds"), ElementsAre());

    Draw();
    EXPECT_THAT(StoredIds(game(), "ownHeadSkinIds"), ElementsAre("1001", "1002", head));
    const std::string model = "Player/" + HeadSkinTemplate::Dic().at(head).model;
    // The first tap puts the head on, the second takes it off and leaves the stored id empty.
    for (const bool worn : {true, false}) {
        game().Tap(Cell(head));
        EXPECT_EQ(game().store().GetString("curHeadSkinId"), worn ? head : "");
        EXPECT_EQ(game().IsActive(Cell(head, "equiped")), worn);
        EXPECT_EQ(game().IsActive(model), worn);
    }
}

TEST_F(ShopTest, AnUnknownHeadAwaitingItsUnlockIsDroppedAndLightsNoBadge) {
    // One id without a row in the table and one empty id; both have to be dropped at the start.
    options.store["shopAnimUnlockHeadSkinIds"] = StoredForm({"77", ""});
    Start().StepSeconds(1);
    EXPECT_FALSE(game().IsActive("HomePanel/skin_new"));
    EXPECT_THAT(StoredIds(game(), "shopAnimUnlockHeadSkinIds"), ElementsAre());
    OpenShop(game());
    EXPECT_FALSE(game().IsActive("player_new"));
}

class ShopUnlockTest : public ShopTest {
protected:
    // Ends right after the change of tab, before the unlock sequence has begun, so each test
    // decides what gets in its way. The two heads lie on different pages: 1003 on the first and
    // 1008 on the second.
    void SetUp() override {
        options.store["unlockedHeadSkinIds"] = StoredForm({"1003", "1008"});
        options.store["shopAnimUnlockHeadSkinIds"] = StoredForm({"1003", "1008"});
        OpenShop(Start());
        game().Tap("Player_Button");
    }
};

TEST_F(ShopUnlockTest, PriceAndDrawFollowTheSequenceAndADrawDoesNotLeaveTheCoverOn) {
    game().StepSeconds(0.5);
    // The sequence is running by now, so neither leaving nor drawing may take effect.
    game().Tap("SkinPanel/Return");
    game().Tap("Gold_btn");
    EXPECT_EQ(Gold(), kGold);
    ASSERT_TRUE(game().StepUntil([&] { return game().LookOf(Cell("1008")).state == "Unlock"; }, 0.8));

    Draw();
    // The sequence has moved on to the second page, so the draw has to charge that page's 200 and
    // not the first page's 100.
    EXPECT_EQ(Gold(), kGold - 200);
    EXPECT_TRUE(game().IsActive("PageIndicator/#1/check"));
    EXPECT_THAT(StoredIds(game(), "ownHeadSkinIds"), ElementsAre("1008"));
    EXPECT_THAT(StoredIds(game(), "shopAnimUnlockHeadSkinIds"), ElementsAre());
    EXPECT_EQ(game().Tap(Cell("1008")), "SkinItem");
    EXPECT_TRUE(game().IsActive(Cell("1008", "Head")));
}

TEST_F(ShopUnlockTest, LeavingTheTabAtOnceKeepsTheUnlocksForLater) {
    game().Tap("Racket_Button");
    // A whole draw passes on the other tab, time enough for a sequence that was not called off to
    // use up the unlocks.
    Draw();
    EXPECT_THAT(StoredIds(game(), "ownRacketSkinIds"), SizeIs(2));
    EXPECT_THAT(StoredIds(game(), "shopAnimUnlockHeadSkinIds"), SizeIs(2));
}

TEST_F(ShopUnlockTest, ClosingTheShopAtOnceKeepsTheUnlocksForLater) {
    game().Tap("SkinPanel/Return");
    game().StepSeconds(0.5);
    // The closing panel is still there, and the head on it must stay covered.
    EXPECT_TRUE(game().IsActive(Cell("1003", "SkinLocked")));
    EXPECT_NE(game().LookOf(Cell("1003")).state, "Unlock");
    game().StepSeconds(1);
    EXPECT_THAT(StoredIds(game(), "shopAnimUnlockHeadSkinIds"), SizeIs(2));
}

TEST_F(ShopUnlockTest, ADrawThatGetsInFirstKeepsItsPageAndTheUnlocksFollowIt) {
    game().Tap("Gold_btn");
    ASSERT_EQ(Gold(), kGold - 100);
    // The expectations sit inside the condition, so they are checked at each step until the draw
    // is granted, not merely at its end.
    ASSERT_TRUE(game().StepUntil([&] {
        EXPECT_TRUE(game().IsActive("Gold_btn") && game().TextOf("GoldCost") == "100");
        EXPECT_NE(game().LookOf(Cell("1003")).state, "Unlock");
        return Draws() == 1;
    }));
    game().StepSeconds(2.5);
    EXPECT_THAT(StoredIds(game(), "shopAnimUnlockHeadSkinIds"), ElementsAre());
}

TEST_F(ShopTest, ADragOfAPageThatIsStillSlidingDoesNotTurnItUnderARoulette) {
    OpenShop(Start());
    Swipe(game(), 1);
    // So that the page is still far from its place when the second drag ends.
    game().Get("SkinPanel/ScrollView").Get<UGUIPageView>()->smooting = 0.5f;
    // Turns back to the first page and returns while the page is still sliding.
    Swipe(game(), -1, 0);
    game().Tap("Gold_btn");
    // This drag comes during the roulette. Were it to turn the page, the indicator would leave the
    // first page under a draw that belongs to it.
    Swipe(game(), 1, kLongestDraw);
    EXPECT_THAT(StoredIds(game(), "ownRacketSkinIds"), ElementsAre("1001", "1002"));
    EXPECT_TRUE(game().IsActive("Gold_btn") && game().IsActive("PageIndicator/#0/check"));
}

TEST_F(ShopTest, AClosingShopTakesNoInput) {
    OpenShop(Start());
    game().Tap("SkinPanel/Return");
    // The result names what the tap struck; the button has to be out of reach already, even though
    // the panel is still sliding out.
    EXPECT_NE(game().Tap("Gold_btn"), "Gold_btn");
    game().StepSeconds(1.1);
    EXPECT_FALSE(game().Find("SkinPanel"));
    EXPECT_EQ(Gold(), kGold);
}

TEST_F(ShopTest, QuittingDuringTheRouletteGrantsTheDraw) {
    InChild([&] {
        OpenShop(Start());
        game().Tap("Gold_btn");
        game().StepSeconds(1);
    });
    // Drops the prepared values, so that the restart works on the save of the game that was quit.
    options.store.clear();
    EXPECT_THAT(StoredIds(Start(), "ownRacketSkinIds"), ElementsAre("1001", "1002"));
    EXPECT_EQ(Gold(), kGold - 120);
    EXPECT_EQ(Draws(), 1);
}

TEST_F(ShopTest, AResultThatFindsAnotherPageOrARouletteIsGrantedFromItsOwnPage) {
    // Everything on the second page is owned except 1007, so a gold draw there has one possible
    // winner and can be told from the advert's.
    options.store["ownRacketSkinIds"] = StoredForm({"1001", "1008", "1009", "1010", "1011", "1012"});
    // 1005 and 1006 each lack a single part, so whichever racket the first page yields is owned at
    // once and the list grows by one.
    options.store["racketPartsDict"] = R"({"keys":["1005","1006"],"values":[1,1]})";
    OpenShop(Start(), kAdvertPrices);
    // The advert's result now waits for Deliver, which leaves room to change the page or start a
    // roulette in between.
    game().SetAdverts(AdvertMode::Manual);
    for (const bool whileDrawing : {false, true}) {
        const std::size_t owned = RecordUtil::ownRacketSkinIds.size();
        game().Tap("AD_btn");
        Swipe(game(), 1);
        if (whileDrawing) game().Tap("Gold_btn");
        Deliver({HostProtocol::kAdvertShown, HostProtocol::kAdvertCompleted, HostProtocol::kAdvertHidden});
        // Granted as soon as the advert completes, without waiting for a roulette, even while
        // another one is running.
        ASSERT_THAT(RecordUtil::ownRacketSkinIds, SizeIs(owned + 1));
        // The keys have equal length, so comparing them as text gives their numeric order. Below
        // 1007 means the page on which the advert was started.
        EXPECT_LT(RecordUtil::ownRacketSkinIds.back(), "1007");
        EXPECT_FALSE(game().IsActive(Cell(RecordUtil::ownRacketSkinIds.back(), "locked")));
        game().StepSeconds(1);
        Swipe(game(), -1);
    }
    EXPECT_EQ(RecordUtil::ownRacketSkinIds.back(), "1007");
    // Two adverts and the one gold draw of the second round.
    EXPECT_EQ(Draws(), 3);
}

TEST_F(ShopTest, BodyCellsEquipWhatIsOwned) {
    options.store["ownPlayerSkinIds"] = StoredForm({"1001", "1002"});
    OpenShop(Start());
    // Fills the pages with body skins by a direct call; from here on Cell refers to those.
    game().Get("SkinPanel").Get<SkinPanel>()->CreatePlayerSkinItem();
    game().StepSeconds(0.5);
    game().Tap(Cell("1002"));
    ExpectTip(Cell("1003"), "@1080");
    EXPECT_EQ(game().store().GetString("curPlayerSkinId"), "1002");
    EXPECT_TRUE(game().IsActive(Cell("1002", "equiped")));
}

// A moment of a draw at which the game is killed, counted from the tap that pays for it.
struct DrawKill {
    const char* name;
    double seconds;
    bool inBackground = false;
    bool byAdvert = false;
    bool onHeadTab = false;
};

// GoogleTest finds this by argument-dependent lookup and prints the name; without it a failure
// would show the struct's raw bytes.
void PrintTo(const DrawKill& kill, std::ostream* out) {
    *out << kill.name;
}

// Four rackets of the first page are still to win, two of them in two parts: the winner lights from 2.0 s to 2.3 s,
// and its grant follows half a second later. Of the two heads still to win, the winner lights at 1.0 s or 1.1 s.
const DrawKill kDrawKills[] = {
    {"AtThePayment", 0},          {"InTheFirstPass", 0.5},           {"InTheSecondPass", 1.5},
    {"InTheLastPass", 2.05},      {"AsTheWinnerLights", 2.45},       {"AfterTheGrant", 3.5},
    {"InTheBackground", 1, true}, {"AfterAnAdvert", 1, false, true}, {"OnTheHeadTab", 1, false, false, true},
};

class DrawKillTest : public ShopTest, public testing::WithParamInterface<DrawKill> {
protected:
    // The draws that the record shows: racket parts, rackets owned without parts, and heads.
    static int Won() {
        // The test starts without heads, so whatever is owned is a win.
        auto won = std::ssize(RecordUtil::ownHeadSkinIds);
        for (const RacketSkinTemplate& racket : RacketSkinTemplate::Dic()) {
            won += RecordUtil::GetRacketPartNum(racket.key);
            // 1001 and 1002 are owned beforehand and do not count. Rackets that come in parts are
            // left out here as well, since their parts have been added above.
            won += racket.key > "1002" && racket.needParts <= 0 &&
                   RecordUtil::Contains(RecordUtil::ownRacketSkinIds, racket.key);
        }
        return static_cast<int>(won);
    }

    void ExpectOneDrawPaidAndGranted() const {
        const DrawKill& kill = GetParam();
        // An advert costs no gold, a head draw 100 and a racket draw 120.
        EXPECT_EQ(Gold(), kGold - (kill.byAdvert ? 0 : kill.onHeadTab ? 100 : 120));
        EXPECT_EQ(Draws(), 1);
        EXPECT_EQ(Won(), 1);
    }
};

TEST_P(DrawKillTest, TheRestartedGameOwnsWhatWasPaidFor) {
    const DrawKill& kill = GetParam();
    // With 1002 owned, the first draw no longer has a fixed winner and picks among the rest.
    options.store["ownRacketSkinIds"] = StoredForm({"1001", "1002"});
    KilledInChild([&] {
        OpenShop(Start(), kill.byAdvert ? kAdvertPrices : kPrices);
        if (kill.onHeadTab) game().Tap("Player_Button");
        game().Tap(kill.byAdvert ? "AD_btn" : "Gold_btn");
        game().StepSeconds(kill.seconds);
        if (kill.inBackground) game().SetBackground(true);
    });
    // The save of the killed game must stand alone; prepared values would cover what it had
    // stored.
    options.store.clear();
    // The first restart makes good what the kill cut short and saves it. The start after it must
    // find nothing left to grant.
    InChild([&] {
        Start();
        ExpectOneDrawPaidAndGranted();
    });
    // and only once
    Start();
    ExpectOneDrawPaidAndGranted();
}

// The names end up in the test's full name, so they have to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(, DrawKillTest, testing::ValuesIn(kDrawKills),
                         [](const testing::TestParamInfo<DrawKill>& info) { return info.param.name; });

void LeaveShop(Harness& game) {
    game.Tap("SkinPanel/Return");
}

// On the second page, which does not hold the racket of the first draw.
const RewardedAdvert kRacketDraw{
    .tag = "UnlockRacketSkin",
    .prepare = Prepare,
    .reach =
        [](Harness& game) {
            OpenShop(game);
            Swipe(game, 1);
        },
    .button = "AD_btn",
    .leave = LeaveShop,
    .check =
        [](const AdvertOutcome& outcome) {
            // Counts from 1007 on, the second page. A draw there gives either a whole racket or
            // one part, so both are added up.
            int won = 0;
            for (const RacketSkinTemplate& racket : RacketSkinTemplate::Dic()) {
                if (racket.key < "1007") continue;
                won += RecordUtil::Contains(RecordUtil::ownRacketSkinIds, racket.key) +
                       RecordUtil::GetRacketPartNum(racket.key);
            }
            EXPECT_EQ(won, outcome.watched);
            EXPECT_EQ(outcome.Gain("TotalDrawTimes"), outcome.watched);
            // An advert draw must leave the purse alone even though there is gold in it.
            EXPECT_EQ(outcome.Gain("gold"), 0);
        },
};

const RewardedAdvert kHeadDraw{
    .tag = "UnlockPlayerSkin",
    .prepare = Prepare,
    .reach =
        [](Harness& game) {
            // With these prices the heads' first page is paid for by advert, which brings up the
            // button named below.
            OpenShop(game, kAdvertPrices);
            game.Tap("Player_Button");
        },
    .button = "AD_btn",
    .leave = LeaveShop,
    .check =
        [](const AdvertOutcome& outcome) {
            // Prepare stores no heads, so the list's length is the number won.
            EXPECT_THAT(RecordUtil::ownHeadSkinIds, SizeIs(outcome.watched));
            EXPECT_EQ(outcome.Gain("TotalDrawTimes"), outcome.watched);
        },
};

INSTANTIATE_TEST_SUITE_P(Shop, RewardedAdvertTest, InEveryCase({kRacketDraw, kHeadDraw}), NameOfCase);

}  // namespace
