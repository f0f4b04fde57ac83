/*
 * Hands the game's component classes to the registry, the framework's and the court's ahead of
 * those for the match, the home screen, the tournament and the tutorial, on top of the engine's
 * own, which the Engine constructor has already added when main gets here.
 */
#include "app/Components.h"

#include "engine/scene/Registry.h"
#include "framework/Components.h"
#include "game/Components.h"
#include "screens/home/CombatPanel.h"
#include "screens/home/HomePanel.h"
#include "screens/home/SkinItem.h"
#include "screens/home/TopPanel.h"
#include "screens/match/FigurePortrait.h"
#include "screens/match/GiftRewardItem.h"
#include "screens/match/MatchPanelAnimatorControl.h"
#include "screens/match/ResultPercentage.h"
#include "tournament/CompetitionItem.h"
#include "tutorial/GuideManager.h"

void RegisterGameComponents() {
    RegisterFrameworkComponents();
    RegisterCourtComponents();
    Registry::Add<MatchPanelAnimatorControl, FigurePortrait>();
    Registry::Add<TopPanel, CombatPanel, HomePanel>();
    Registry::Add<SkinItem>();
    Registry::Add<ResultPercentage, GiftRewardItem, CompetitionItem>();
    Registry::Add<GuideManager>();
}
