/*
 * Helpers without state of their own for delays, growth and combat figures, colour and time text,
 * and animator lookups. They build on each other: PlayerGrowth takes a table row through
 * CaculateProperty to CaculatePropertyFloat, and FormatTimeHMS leaves minutes and seconds to
 * FormatTimeMS. Bad input is met case by case: an enemy level is clamped, a colour text that is
 * too short throws, and a missing animator gives 0 or -1.
 */
#include "game/GameHelper.h"

#include "engine/Engine.h"
#include "engine/motion/Animator.h"
#include "engine/scene/ValueFormat.h"
#include "framework/config/Tables.h"
#include "game/record/GameSetting.h"
#include "game/record/RecordUtil.h"
#include "game/record/TempDataManager.h"

// The action is taken by value because the coroutine outlives the call; a reference could dangle
// after the wait.
Routine GameHelper::DelayToInvokeDo(Action action, float delaySeconds) {
    co_await Seconds{delaySeconds};
    action();
}

// Rounding comes last, so fractions of `a` add up over the levels: a = 0.4 and b = 10 give 11.2 at
// level 4, hence 11.
int GameHelper::CaculateProperty(int level, float a, float b) {
    return RoundToInt(CaculatePropertyFloat(level, a, b));
}

float GameHelper::CaculatePropertyFloat(int level, float a, float b) {
    return (static_cast<float>(level) - 1) * a + b;
}

int GameHelper::PlayerGrowth(const std::string& row, int level) {
    const PlayerBaseTemplate& growth = PlayerBaseTemplate::Dic().at(row);
    return CaculateProperty(level, growth.value_a, growth.value_b);
}

int GameHelper::CombatPower(int hp, int atk, int cri) {
    const GameSetting& setting = GameSetting::Instance();
    // The products are formed in double, so large stats cannot overflow int on the way; only the
    // sum is turned back into one.
    const auto weigh = [](double value, int weight) { return value * weight; };
    return TruncateToInt(weigh(hp, setting.HpPower) + weigh(atk, setting.AtkPower) + weigh(cri, setting.CriPower));
}

const EnemyPropertyTemplate& GameHelper::GetEnemyPropertyTem(int level) {
    const auto& rows = EnemyPropertyTemplate::Dic();
    // Picks by position, not by key. With 50 rows, level 60 takes index 49 and level 0 takes index
    // 0. The table must hold at least one row, or the bounds of the clamp would cross.
    return rows.begin()[std::clamp(level, 1, static_cast<int>(rows.size())) - 1];
}

bool GameHelper::EnemyWearsNewHead() {
    const std::string& head = TempDataManager::enemyUseHeadSkinId;
    // An empty id counts as no new head.
    return !head.empty() && !RecordUtil::Contains(RecordUtil::unlockedHeadSkinIds, head);
}

glm::ivec3 GameHelper::RoundToVector3Int(Vec3 vec) {
    return {RoundToInt(vec.x), RoundToInt(vec.y), RoundToInt(vec.z)};
}

std::string GameHelper::ColorToHex(Color color) {
    // Clamping keeps each channel to two digits: 0.2 gives 51, written 33, while an unclamped 2
    // would give 1FE.
    const auto byte = [](float share) { return RoundToInt(Clamp01(share) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

Color GameHelper::HexToColor(std::string_view hex) {
    constexpr std::size_t kDigits = 8;
    if (hex.size() < kDigits) throw std::invalid_argument(fmt::format("\"{}\" is too short for a colour", hex));
    // `hex` comes without the "#", which is added here for the parser; characters past the eighth
    // are dropped.
    return ValueFormat<Color>::Parse(fmt::format("#{}", hex.substr(0, kDigits)));
}

float GameHelper::AngleSigned(Vec3 from, Vec3 to, Vec3 normal) {
    // The lengths of `from` and `to` cancel out in atan2, so neither must be normalized, but
    // `normal` should have length 1. From +X to +Y about +Z the terms are 1 and 0, which gives 90;
    // about -Z it gives -90.
    return std::atan2(glm::dot(normal, glm::cross(from, to)), glm::dot(from, to)) * kRadToDeg;
}

std::string GameHelper::FormatTimeHMS(int totalSeconds) {
    // 3725 seconds are 1 hour and 125 left over, so the text is "01:02:05".
    return fmt::format("{:02}:{}", totalSeconds / 3600, FormatTimeMS(totalSeconds % 3600));
}

std::string GameHelper::FormatTimeMS(int totalSeconds) {
    // Minutes do not wrap at 60: 3725 seconds passed here directly give "62:05".
    return fmt::format("{:02}:{:02}", totalSeconds / 60, totalSeconds % 60);
}

double GameHelper::GetTimeSpanSecond(DateTime time1, DateTime time2) {
    return std::abs((time1 - time2).totalSeconds());
}

double GameHelper::GetTimeSpanSecondByNow(DateTime time) {
    return GetTimeSpanSecond(Engine::Get().wallClock(), time);
}

bool GameHelper::IsOneDay(DateTime t1, DateTime t2) {
    // Compares calendar dates, not a span of 24 hours: 23:59 and 00:01 two minutes later are
    // different days.
    return t1.date() == t2.date();
}

float GameHelper::GetAnimatorClipLength(Ref<Animator> animator, std::string_view clipName) {
    return animator ? animator->ClipLength(clipName).value_or(0) : 0;
}

float GameHelper::GetAnimatorClipEventTime(Ref<Animator> animator, std::string_view clipName,
                                           std::string_view functionName) {
    if (!animator || clipName.empty()) return -1;
    // An animator without states gives 0 rather than -1, so a caller that tests for -1 treats the
    // event as due at once.
    return animator->StateNames().empty() ? 0 : animator->EventTime(clipName, functionName).value_or(-1);
}
