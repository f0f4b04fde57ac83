#pragma once

// The game's shared enumerations. Tables, the save and analytics hold their numbers or names.

enum class HitResult { EarlyMiss, Good, Perfect, Miss };
enum class JudgeType { Server, Normal, PerfectTake };
enum class PosSide { Left, Right, Random };
enum class UIType { Home, Game, Win, Lose };
enum class GameMode { Guide, Normal, ChampionShips };
enum class CameraMode {
    Home,
    Skin,
    Game,
    BallFollow,
    TakePerfectLeft,
    TakePerfectRight,
    TakePerfectCenter,
    Dead,
    Result
};
enum class ItemType { Coin, Strength, RacketSkin, PlayerSkin, HeadSkin };
enum class SkillType { Hit, TimeSlow };
enum class PropertyType { Hp, Atk, Cri };
enum class PropertyFloatType { None, Random, Up, Down };
enum class OperPanelType { LineJudge, RangeJudge };

// How far the tutorial has got; the match bends its rules by comparing with these.
enum class GuideStatus {
    NormalHit,
    CriHit,
    HitGuideEnd,
    ScoreGuideStart,
    ScoreGuideEnd,
    HpGuideStart,
    HpGuideEnd,
    SkillGuideStart,
    SkillGuideEnd,
    Finish
};

const char* NameOf(HitResult result);
const char* NameOf(UIType type);
const char* NameOf(GameMode mode);
