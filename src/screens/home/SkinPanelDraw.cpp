// Paying for a draw, its roulette and its grant.

#include "game/GameHelper.h"
#include "game/record/RecordUtil.h"
#include "screens/home/SkinItem.h"
#include "screens/home/SkinPanel.h"

namespace {

constexpr float kGrantDelay = 0.5f;

}  // namespace

void SkinPanel::OnGetSkinClick() {
    if (!_canClick) return;
    // An empty offer means that the page is either fully owned or waits for heads to be unlocked,
    // and each case has its own tip.
    if (_leftSkinItems.empty()) return GameHelper::ShowTipsByKey(_lockedSkinItems.empty() ? "@1079" : "@1087");

    if (GetBuyType() != 0) {
        // The offer is copied before the advert starts, so the reward depends neither on this
        // panel nor on the page shown afterwards.
        GameHelper::ShowRewardAD([draw = DrawOnOffer()] { OnAdvertWatched(draw); },
                                 _curType == SkinKind::Head ? "UnlockPlayerSkin" : "UnlockRacketSkin");
    } else if (RecordUtil::CostGold(GetBuyCost())) {
        ShowGetAnim();
    } else {
        GameHelper::ShowTipsByKey("@1070");
    }
}

void SkinPanel::OnAdvertWatched(const SkinDraw& draw) {
    // The roulette runs only if the shop still offers the same kind and the same ids. After a
    // change of page or tab the prize is picked from the old offer and granted at once.
    if (sOpen && sOpen->_canClick && sOpen->DrawOnOffer() == draw) return sOpen->ShowGetAnim();
    SkinDraw::Grant(draw.kind, draw.Pick());
    if (sOpen) sOpen->ShowGrant();
}

SkinDraw SkinPanel::DrawOnOffer() const {
    SkinDraw draw{_curType, {}};
    for (const Ref<SkinItem>& cell : _leftSkinItems) draw.skinIds.push_back(cell->skinId);
    return draw;
}

void SkinPanel::ShowGetAnim() {
    SetCanClick(false);
    _getSkinId = DrawOnOffer().Pick();
    // Kept before the first light, so that from here on the prize is settled and the animation
    // only shows it.
    SkinDraw::Keep(_curType, _getSkinId);
    // With a single cell there is nothing to choose between, so the roulette is skipped.
    if (_leftSkinItems.size() == 1) return StopOn(*_leftSkinItems.front());
    _curTurnTimes = 0;
    TurnOnce();
}

// Runs one pass over the cells and books the next. With three cells and the second as winner, the
// passes last 0.9 and 0.6 seconds, and the third stops on the winner after 0.1.
void SkinPanel::TurnOnce() {
    const float step = _turnDelayList.at(_curTurnTimes++);
    const bool isLastPass = _curTurnTimes == _turnDelayList.size();
    float delay = 0;
    for (const Ref<SkinItem>& cell : _leftSkinItems) {
        if (isLastPass && cell->skinId == _getSkinId) {
            // Leaving here ends the roulette; a fourth pass would read past the delays and throw.
            return StartRoutine(GameHelper::DelayToInvokeDo([this, cell] { StopOn(*cell); }, delay));
        }
        StartRoutine(GameHelper::DelayToInvokeDo([cell] { cell->ShowChooseAnim(); }, delay));
        delay += step;
    }
    CallLater("TurnOnce", delay, Bind(this, &SkinPanel::TurnOnce));
}

void SkinPanel::StopOn(SkinItem& winner) {
    winner.ShowGetAnim();
    CallLater("GetSuccess", kGrantDelay, Bind(this, &SkinPanel::GetSuccess));
}

void SkinPanel::GetSuccess() {
    // Empties the id as it grants, so that ShowGrant refreshes the lists and OnDestroy does not
    // grant a second time.
    SkinDraw::GrantKept(_curType, std::exchange(_getSkinId, {}));
    SetCanClick(true);
    ShowGrant();
}

void SkinPanel::ShowGrant() {
    _curType == SkinKind::Head ? RefreshHeadSkinItems() : RefreshRacketSkinItems();
    // A running roulette keeps its cells until its own grant.
    if (_getSkinId.empty()) RefreshLeftSkinList();
}

void SkinPanel::OnDestroy() {
    // The game is quitting in the middle of a roulette that has been paid for. Should this not reach the disk, the
    // kept draw still does.
    if (!_getSkinId.empty()) SkinDraw::GrantKept(_curType, _getSkinId);
}
