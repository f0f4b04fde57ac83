#pragma once

// The game's tables. Each is read from the text asset named like its class: see docs/tables.md.

#include <string>
#include <tuple>
#include <vector>

#include "framework/config/Table.h"

// The difficulty bands of the combat-power strip, weakest first.
struct CombatLevelTemplate : Table<CombatLevelTemplate> {
    std::string desc;
    std::string color;  // RRGGBBAA
    int minPower = 0;   // exclusive
    int maxPower = 0;   // inclusive

    auto columns() { return std::tie(desc, color, minPower, maxPower); }
};

// The tournaments, in the order in which they unlock.
struct CompetitionTemplate : Table<CompetitionTemplate> {
    std::string title;
    int level = 0;                      // the player level needed to enter
    int cdTime = 0;                     // seconds
    std::string enemyIds, enemyLevels;  // comma lists of seven, paired by position
    int rewardCoin = 0, rewardBall = 0;
    std::string rewardPlayer, rewardRacket;

    auto columns() {
        return std::tie(title, level, cdTime, enemyIds, enemyLevels, rewardCoin, rewardBall, rewardPlayer,
                        rewardRacket);
    }
};

// The opponent's tuning: row n is level n, whatever its key.
struct EnemyPropertyTemplate : Table<EnemyPropertyTemplate> {
    float perfect = 0, miss = 0, perfectSkill = 0, missSkill = 0;  // percent chances
    int hp = 0, atk = 0, cri = 0;
    float minPropRatio = 0, maxPropRatio = 0;  // of the random factor on each of the three above
    int exp = 0;
    float area_goodA = 0, area_perfect = 0, area_goodB = 0, area_bad = 0;  // widths of the timing ring's bands
    float normalBallSpd = 0, criBallSpd = 0;                               // base speed-up ratios

    auto columns() {
        return std::tie(perfect, miss, perfectSkill, missSkill, hp, atk, cri, minPropRatio, maxPropRatio, exp,
                        area_goodA, area_perfect, area_goodB, area_bad, normalBallSpd, criBallSpd);
    }
};

// Named opponents.
struct EnemyTemplate : Table<EnemyTemplate> {
    std::string model, icon, name, desc;

    auto columns() { return std::tie(model, icon, name, desc); }
};

// The tutorial's steps, in order.
struct GuideTemplate : Table<GuideTemplate> {
    int type = 0;         // 2 goes on by itself after `param` seconds; any other waits for its event
    std::string trigger;  // the name of a GuideTrigger
    std::string param, content, desc;

    auto columns() { return std::tie(type, trigger, param, content, desc); }
};

// The heads that opponents wear, by level.
struct HeadDropTemplate : Table<HeadDropTemplate> {
    std::string levelRange;
    std::string skinIds;  // comma list, in order of preference

    auto columns() { return std::tie(levelRange, skinIds); }
};

// The head skins, in the shop's order.
struct HeadSkinTemplate : Table<HeadSkinTemplate> {
    std::string model, icon, name, desc;
    int price = 0;   // gold paid in place of a reward that the player owns already
    int rarity = 0;  // 1 to 4

    auto columns() { return std::tie(model, icon, name, desc, price, rarity); }
};

// The texts that the player reads, in the device's language, under keys such as "@1040".
struct StringTemplate : Table<StringTemplate> {
    std::string text;

    auto columns() { return std::tie(text); }
};

// Lists of rows of the string table.
struct MessageTemplate : Table<MessageTemplate> {
    std::string textKeys;                         // comma list
    const StringTemplate* text = nullptr;         // the first of the list
    std::vector<const StringTemplate*> textList;  // null for a key that the string table lacks

    auto columns() { return std::tie(textKeys); }
    void Resolve();
};

// The names that the versus intro gives to opponents.
struct NameTemplate : Table<NameTemplate> {
    std::string Namer;

    auto columns() { return std::tie(Namer); }
};

// The player's growth: the rows "atk", "cri", "hp" and "exp".
struct PlayerBaseTemplate : Table<PlayerBaseTemplate> {
    float value_a = 0;  // growth per level
    float value_b = 0;  // value at level 1
    std::string remark;

    auto columns() { return std::tie(value_a, value_b, remark); }
};

// The body skins.
struct PlayerSkinTemplate : Table<PlayerSkinTemplate> {
    std::string model, icon, Material, name, desc;
    int price = 0;

    auto columns() { return std::tie(model, icon, Material, name, desc, price); }
};

// The rackets that opponents hold, by level.
struct RacketChooseTemplate : Table<RacketChooseTemplate> {
    std::string levelRange;
    std::string skinIds;  // comma list

    auto columns() { return std::tie(levelRange, skinIds); }
};

// The rackets, in the shop's order.
struct RacketSkinTemplate : Table<RacketSkinTemplate> {
    std::string model, icon, name, desc;
    std::string skillId;  // empty for none
    int needParts = 0;    // draws needed to own it; 0 is one
    int price = 0;        // gold paid in place of a reward that the player owns already

    auto columns() { return std::tie(model, icon, name, desc, skillId, needParts, price); }
};

// What a draw costs on each page of the shop: the rows "RacketSkin" and "HeadSkin".
struct ShopTemplate : Table<ShopTemplate> {
    std::string name;
    std::string buyTypes;  // comma list: 0 gold, any other an advert
    std::string costs;     // comma list, in gold

    auto columns() { return std::tie(name, buyTypes, costs); }
};

// The days 1 to 7 of the sign-in calendar.
struct SignInTemplate : Table<SignInTemplate> {
    int type = 0;  // 0 gold, 1 strength, 2 the racket `id`, 3 the head `id`
    std::string icon, id;
    int num = 0;
    int extraType = 0;  // 0 gold, 1 strength, any other none
    int extraNum = 0;
    std::string extraIcon;
    std::string title;  // a key of the string table

    auto columns() { return std::tie(type, icon, id, num, extraType, extraNum, extraIcon, title); }
};

// The skills that rackets carry.
struct SkillTemplate : Table<SkillTemplate> {
    int type = 0;  // a SkillType
    std::string name;
    int rarity = 0;  // 1 to 4
    std::string icon, model, hitEff, trail;
    float interval = 0;     // seconds between a volley's balls; of a time slow, energy drained per real second
    std::string duration;   // comma list: each ball's seconds on its route; of a time slow, the time scale
    int number = 0;         // balls in a volley
    std::string damage;     // comma list: each ball's damage ratio
    int perfectTimes = 0;   // a powered ball's head start in the Perfect streak
    std::string routeName;  // comma list; empty for a powered ball
    std::string anim;
    bool canMiss = false, forceDamage = false;
    std::string desc;
    float normalEnergy = 0, perfectEnergy = 0;  // gained by a Good and by a Perfect take
    int move = 0;

    auto columns() {
        return std::tie(type, name, rarity, icon, model, hitEff, trail, interval, duration, number, damage,
                        perfectTimes, routeName, anim, canMiss, forceDamage, desc, normalEnergy, perfectEnergy, move);
    }
};

// The sounds, by the keys that code and clips play.
struct SoundTemplate : Table<SoundTemplate> {
    std::string ClipPath;
    float Delay = 0;  // seconds
    float volume = 0;
    bool IsLoop = false;

    auto columns() { return std::tie(ClipPath, Delay, volume, IsLoop); }
};
