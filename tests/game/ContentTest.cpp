// Loads every asset, and follows every reference between them. SoundContentTest does the same for the sounds.

#include <set>

#include "engine/motion/Animator.h"
#include "engine/motion/Spline.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/Utf8.h"
#include "framework/config/Tables.h"
#include "game/GameHelper.h"
#include "game/record/GameSetting.h"
#include "game/skills/SkillManager.h"
#include "harness/GameTest.h"

using testing::Each;
using testing::IsEmpty;

namespace {

// Takes the first cell of each row as its key. A set ignores order and repeats, so two tables
// compare equal when they hold the same keys in a different order.
std::set<std::string> KeysOf(const std::string& stringTable) {
    std::set<std::string> keys;
    for (const auto& cells : TableText::SplitRows(stringTable, Resources::ReadText(stringTable), 2))
        keys.insert(cells[0]);
    return keys;
}

class ContentTest : public GameTest {
protected:
    ContentTest() { StartEmpty(); }

    static std::unique_ptr<Node> Build(const std::string& path) { return Resources::Load<Template>(path)->Build(); }

    static void ExpectIcon(const std::string& name) {
        EXPECT_TRUE(Resources::Exists("UI/Icon/" + name + ".svg")) << "icon " << name;
    }

    // Choices is a table whose rows pair a level range with a comma-separated list of skin ids,
    // and Skins is the table in which those ids must be found.
    template <class Choices, class Skins>
    static void ExpectSkinsForEveryLevel() {
        for (const Choices& row : Choices::Dic()) {
            for (const std::string& id : CommaList(row.skinIds)) EXPECT_TRUE(Skins::Tem(id)) << id;
        }
        // A streak can take the level beyond the table of opponents.
        for (const int level : {1, 2, 3, 5, 8, 13, 21, 34, 55, 60, 61, std::numeric_limits<int>::max()}) {
            const auto holdsLevel = [&](const Choices& row) {
                return LevelRange::Parse(row.levelRange).Contains(level);
            };
            EXPECT_TRUE(std::ranges::any_of(Choices::Dic(), holdsLevel)) << Choices::tableName() << ' ' << level;
        }
        // Each row must begin one level above the end of the row before it: after a row that ends
        // at 5, the next starts at 6. This forbids gaps, overlaps and unsorted rows. The loop
        // starts at the second row so that row[-1] stays inside the table.
        for (auto row = Choices::Dic().begin() + 1; row != Choices::Dic().end(); ++row) {
            EXPECT_EQ(LevelRange::Parse(row->levelRange).low, LevelRange::Parse(row[-1].levelRange).high + 1);
        }
    }
};

TEST_F(ContentTest, EveryTemplateBuildsWithClipsThatBindAndTextsThatHaveTheirStrings) {
    const auto strings = KeysOf("StringTemplate");
    int templates = 0;
    for (const std::string& path : Resources::List("", ".xml")) {
        SCOPED_TRACE(path);
        const std::string kind = Resources::ReadXml(path).name();
        // Meshes and materials are only loaded. Nodes and scenes go on to be built and searched,
        // and files of other kinds are passed over.
        if (kind == "Mesh") Resources::Load<const Mesh>(path);
        if (kind == "Material") Resources::Load<Material>(path);
        if (kind != "Node" && kind != "Scene") continue;

        ++templates;
        const auto root = Build(path);
        for (const auto& animator : root->GetAllBelow<Animator>()) EXPECT_THAT(animator->Validate(), IsEmpty());
        for (const auto& text : root->GetAllBelow<Text>()) {
            // Only a text that starts with '@' is taken as a key of the string table. Anything
            // else is shown as written and needs no entry.
            EXPECT_TRUE(!text->text().starts_with('@') || strings.contains(text->text())) << text->text();
        }
    }
    // Guards against a listing that finds little or nothing, with which the loop above would pass
    // without having checked much.
    EXPECT_GT(templates, 100);
}

TEST_F(ContentTest, EverySpriteShowsSomething) {
    for (const std::string& path : Resources::List("", ".svg")) {
        const TexturePtr picture = Texture::Load(path);
        // Stops the test on a null picture, since the next line dereferences it.
        ASSERT_TRUE(picture) << path;
        // One non-zero byte is enough, so this fails only for a picture without pixels or one
        // whose bytes are all zero.
        EXPECT_TRUE(std::ranges::any_of(picture->pixels(), [](auto byte) { return byte != 0; })) << path;
    }
}

TEST_F(ContentTest, BothLanguagesHaveTheSameStringsAndTheFontsHaveEveryCharacter) {
    EXPECT_EQ(KeysOf("StringTemplate"), KeysOf("StringTemplate_Chinese"));
    for (const char* table : {"StringTemplate", "StringTemplate_Chinese", "NameTemplate", "GuideTemplate"}) {
        const std::string content = Resources::ReadText(table);
        // The loop has no step of its own: TakeCharacter has to shorten rest on each pass, or it
        // would not end.
        for (std::string_view rest = content; !rest.empty();) {
            const char32_t character = TakeCharacter(rest);
            // A line break needs no glyph. The unary plus turns the character into an integer, so
            // that the message gives its code in hexadecimal.
            EXPECT_TRUE(character == '\n' || Fonts::Get().Has(character)) << table << ' ' << std::hex << +character;
        }
    }
    for (const GuideTemplate& step : GuideTemplate::Dic()) {
        EXPECT_TRUE(!step.desc.starts_with('@') || StringTemplate::Tem(step.desc)) << step.desc;
    }
    for (const MessageTemplate& message : MessageTemplate::Dic())
        EXPECT_THAT(message.textList, Each(testing::NotNull()));
}

TEST_F(ContentTest, EverySkinHasItsModelAndIcon) {
    const auto figure = Build("Entities/Prefabs/Figure");
    for (const PlayerSkinTemplate& body : PlayerSkinTemplate::Dic()) {
        Build("Entities/Prefabs/skinShop/" + body.model);
        ExpectIcon(body.icon);
        for (const HeadSkinTemplate& head : HeadSkinTemplate::Dic()) {
            // Every head is looked up under every body, because each body's model carries its own
            // set of heads. A new head must therefore be added to all bodies.
            EXPECT_TRUE(figure->FindPath("Models/" + body.model + "/head/" + head.model)) << head.model;
        }
    }
    for (const HeadSkinTemplate& head : HeadSkinTemplate::Dic()) {
        Build("Entities/Prefabs/head/" + head.model);
        ExpectIcon(head.icon);
    }
    for (const RacketSkinTemplate& racket : RacketSkinTemplate::Dic()) {
        EXPECT_GT(Build("Entities/Prefabs/Racket/" + racket.model)->FindBelow("frag")->childCount(), 1) << racket.model;
        // A racket may go without a skill, but an id that is given must exist in the skill table.
        EXPECT_TRUE(racket.skillId.empty() || SkillTemplate::Tem(racket.skillId)) << racket.skillId;
        ExpectIcon(racket.icon);
    }
    ExpectSkinsForEveryLevel<HeadDropTemplate, HeadSkinTemplate>();
    ExpectSkinsForEveryLevel<RacketChooseTemplate, RacketSkinTemplate>();
}

TEST_F(ContentTest, EverySkillHasItsCastRoutesAndEffects) {
    const auto scene = Build("Scenes/GameScene"), ball = Build("Entities/Prefabs/Ball");
    const auto curveBall = Build("Skill/CurveBall");
    // This one figure stands for all when cast events are looked up, so each skill's clip must be
    // in its animator.
    const Ref<Animator> figure = scene->FindPath("Player/Rookie")->Get<Animator>();

    for (const SkillTemplate& skill : SkillTemplate::Dic()) {
        SCOPED_TRACE(skill.key);
        ExpectIcon(skill.icon);
        EXPECT_TRUE(figure->EventTime(skill.anim, "OnCastSkill"));
        if (!skill.hitEff.empty()) Build("Skill/Hit/" + skill.hitEff);
        // A time-slowing skill needs its icon, cast event and hit effect, but is excused from
        // having a trail or a route.
        if (IsOfType(&skill, SkillType::TimeSlow)) continue;
        // A skill without a route keeps the ordinary ball, so its trail is sought among the ball's
        // effects. One with a route takes its model and its trail from the curve ball instead.
        if (skill.routeName.empty()) {
            EXPECT_TRUE(ball->FindPath("SkillEffects/" + skill.trail));
            continue;
        }
        EXPECT_TRUE(curveBall->FindChild(skill.model) && curveBall->FindChild(skill.trail));
        // Durations and routes are parallel lists with one entry for each of the skill's number: a
        // number of 3 needs three durations and three route names.
        EXPECT_THAT(FloatList(skill.duration), testing::SizeIs(skill.number));
        EXPECT_THAT(CommaList(skill.routeName), testing::SizeIs(skill.number));
        for (const std::string& route : CommaList(skill.routeName)) {
            // Two points would give only a straight line, so a route needs at least three.
            EXPECT_GT(scene->FindPath("SkillRoute/" + route)->Get<Spline>()->pointCount(), 2);
        }
    }
}

TEST_F(ContentTest, RewardsAndBandsNameWhatExists) {
    for (int day = 1; day <= 7; ++day) {
        const SignInTemplate& reward = SignInTemplate::Dic().at(std::to_string(day));
        EXPECT_TRUE(StringTemplate::Tem(reward.title));
        ExpectIcon(reward.icon);
        if (!reward.extraIcon.empty()) ExpectIcon(reward.extraIcon);
        // The condition reads as "if the type is 2, the id must name a racket skin", and the next
        // line does the same for type 3 and head skins. The ids of other types are not looked up.
        EXPECT_TRUE(reward.type != 2 || RacketSkinTemplate::Tem(reward.id)) << reward.id;
        EXPECT_TRUE(reward.type != 3 || HeadSkinTemplate::Tem(reward.id)) << reward.id;
    }
    int lastBandEnd = 0;
    for (const CombatLevelTemplate& band : CombatLevelTemplate::Dic()) {
        // std::exchange hands back the end of the previous band while it stores the end of this
        // one. Bands of 0 to 100 and 100 to 250 thus compare 0 with 0, then 100 with 100. The
        // first band must start at 0, and each later one where its neighbour ended.
        EXPECT_EQ(band.minPower, std::exchange(lastBandEnd, band.maxPower));
        EXPECT_GT(GameHelper::HexToColor(band.color).a, 0);
    }
}

TEST_F(ContentTest, ThePerfectBandCanBeHitAtEveryLevelAndTheTopSpeed) {
    constexpr float kRingStart = 8, kSlowestFlight = 1.2f, kFrame = 1.0f / 60;
    const float ratio = GameSetting::Instance().maxSpdUpRatio;
    for (const EnemyPropertyTemplate& level : EnemyPropertyTemplate::Dic()) {
        // The ring shrinks from kRingStart to the outer Good edge during a flight that is
        // shortened by the speed ratio. With a ratio of 2 and an edge at 2, it covers 6 units in
        // 0.6 seconds, which is 10 units a second.
        const float ringSpeed = (kRingStart - level.area_goodA) / (kSlowestFlight / ratio);
        // The inner Good edge shrinks with the ratio while the bad edge does not, so at top speed
        // the first must still lie outside the second.
        EXPECT_GT(level.area_goodB / ratio, level.area_bad) << level.key;
        // Width divided by speed is the time for which a tap counts as Perfect, and it must exceed
        // two frames. At 10 units a second the scaled band has to be wider than a third of a unit.
        EXPECT_GT((level.area_perfect - level.area_goodB) / ratio / ringSpeed, 2 * kFrame) << level.key;
    }
}

// An early tap costs nothing, so one who taps at a steady rate without looking takes the ball with the first tap after
// the ring passes the outer edge. That tap falls in the Perfect band less often than in the outer Good one only while
// the Perfect band is the narrower of the two.
TEST_F(ContentTest, ThePerfectBandIsNarrowerThanTheGoodBandBeforeIt) {
    for (const EnemyPropertyTemplate& level : EnemyPropertyTemplate::Dic()) {
        // From the outside in, the edges are area_goodA, area_perfect and area_goodB, so the left
        // side is the width of the Perfect band and the right side that of the Good band outside
        // it.
        EXPECT_LT(level.area_perfect - level.area_goodB, level.area_goodA - level.area_perfect) << level.key;
    }
}

}  // namespace
