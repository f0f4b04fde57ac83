#pragma once

#include <glm/ext/vector_int3.hpp>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/platform/Analytics.h"
#include "engine/scene/Routine.h"
#include "framework/util/Delegates.h"
#include "game/GameTypes.h"

class Animator;
struct EnemyPropertyTemplate;

// What the match and the screens share.
class GameHelper {
public:
    // Delays in game time, for StartRoutine: any length, then 0.2, 0.5, 1 and 2 seconds.
    static Routine DelayToInvokeDo(Action action, float delaySeconds);
    static Routine DelayToInvokeDoTinyShort(Action action) { return DelayToInvokeDo(std::move(action), 0.2f); }
    static Routine DelayToInvokeDoShort(Action action) { return DelayToInvokeDo(std::move(action), 0.5f); }
    static Routine DelayToInvokeDoNormal(Action action) { return DelayToInvokeDo(std::move(action), 1); }
    static Routine DelayToInvokeDoLong(Action action) { return DelayToInvokeDo(std::move(action), 2); }

    // The growth formula: `b` at level 1, and `a` more for each further level.
    static int CaculateProperty(int level, float a, float b);
    static float CaculatePropertyFloat(int level, float a, float b);
    // By the player's growth row "atk", "cri", "hp" or "exp".
    static int PlayerGrowth(const std::string& row, int level);
    static int CombatPower(int hp, int atk, int cri);
    // A level beyond the table has its last row.
    static const EnemyPropertyTemplate& GetEnemyPropertyTem(int level);
    // One that the player has yet to win from an opponent.
    static bool EnemyWearsNewHead();

    static glm::ivec3 RoundToVector3Int(Vec3 vec);
    // RRGGBBAA
    static std::string ColorToHex(Color color);
    static Color HexToColor(std::string_view hex);
    // In degrees, with the sign of the turn about `normal`.
    static float AngleSigned(Vec3 from, Vec3 to, Vec3 normal);

    static std::string FormatTimeHMS(int totalSeconds);
    static std::string FormatTimeMS(int totalSeconds);
    // These two are never negative.
    static double GetTimeSpanSecond(DateTime time1, DateTime time2);
    static double GetTimeSpanSecondByNow(DateTime time);
    static bool IsOneDay(DateTime t1, DateTime t2);

    // 0, and -1, for what is not there.
    static float GetAnimatorClipLength(Ref<Animator> animator, std::string_view clipName);
    static float GetAnimatorClipEventTime(Ref<Animator> animator, std::string_view clipName,
                                          std::string_view functionName);

    static void FlyText(const std::string& textStr, const Node& fromTrans, const Node& targetTrans, float flyTime);
    // A burst of coins, strength or a head's sparks that flies to the target.
    static void FlyItem(ItemType type, Ref<Node> fromTrans, Ref<Node> targetTrans, int num);
    // Dropped while another tip is on screen.
    static void ShowTips(const std::string& tipStr);
    static void ShowTipsByKey(const std::string& stringKey);
    static bool IsTipShown() { return isInTipUI; }
    // Opens the sign-in once a run, after the tutorial, on a day without a sign-in.
    static void CheckShowSignPanel();

    // `doneCb` runs when the advert closes, and not at all when none is shown.
    static void ShowInterAD(Action doneCb);
    // `callback` runs only for an advert watched to its end, which can be seconds after it has closed.
    static void ShowRewardAD(ED_Void callback, const std::string& videoType, AnalyticsParameters successParam = {},
                             const std::string& rewardNum = {});
    static void RewardVideoFinish();

private:
    static inline bool isInTipUI = false;
    static inline std::string lastFailVideoType;
};
