#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "game/GameTypes.h"
#include "tutorial/GuideTrigger.h"

class GuidePanel;
class GuideStandTalkPanel;
class GuideTalkPanel;
struct GuideTemplate;

// The tutorial (docs/tutorial.md). It walks the guide table a row at a time; a row moves on by its timer, by a tap on
// its line, or by an event that the match reports here in place of its own scoring.
class GuideManager final : public Component {
public:
    static inline Ref<GuideManager> Instance;

    // --- The script (GuideManager.cpp)

    // Performs the next row, or after the last one finishes the tutorial.
    void CheckNextGuide();
    // A talk box of its own, which lets taps through and goes after `showTime` seconds.
    void ShowTempGuideTalk(const std::string& content, float showTime);
    // Null before the first row.
    const GuideTemplate* currentRow() const { return _curGuideTem; }

    // --- What the match reports while the tutorial is unfinished (GuideManagerLessons.cpp)

    void OnTakeBallSuccess(HitResult result);
    void OnBallEarlyMiss();
    void OnBallMiss(bool isPlayer);
    // The player's ring ran out untapped.
    void OnJudgeCheckOver();
    void OnBallOut(bool isPlayerHit);
    void OnRoleDead(bool isPlayer);
    void OnReturnHome();

private:
    static constexpr int kTakesPerLesson = 3;

    void OnWake() override { Instance = this; }

    std::optional<GuideTrigger> CurrentTrigger() const;
    void Perform(GuideTrigger trigger);
    void DelayEnterNext();
    void OpenTalkScene();
    void StandTalk();
    void Talk();

    void EnterHitGuide();
    void BringOnOpponent();
    void MarkCourt();
    void ShowEntrance(const Node& figure);
    void ShowScore();
    void GoHome();

    void Celebrate(GuideStatus reached);
    // Only in the two take lessons.
    void Hint(const std::string& content);
    void EndRally(bool isPlayerWin);
    void GuideWinPoint(bool isPlayerWin);

    int _curGuideIndex = -1;
    const GuideTemplate* _curGuideTem = nullptr;
    int _leftGuideNormalHitNum = kTakesPerLesson, _leftGuideCriHitNum = kTakesPerLesson;

    Ref<GuideStandTalkPanel> _standTalkPanel;
    Ref<GuideTalkPanel> _talkPanel;  // of the talk rows, never a temporary one
    Ref<GuidePanel> _guidePanel;
};
