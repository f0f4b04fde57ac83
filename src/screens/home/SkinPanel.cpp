/*
 * Builds the tabs, pages and cells of the shop and equips an owned skin on a tap. OpenTab selects
 * the price row, creates the cells and turns to page 1, which sorts that page's cells into those a
 * draw can win and those still locked. The draw works on these lists. Closing, tabs, paging, the
 * unlocking show and the draw share the gate _canClick; whoever shuts it must open it again,
 * except on closing.
 */
#include "screens/home/SkinPanel.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/config/Tables.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/UGUIPageView.h"
#include "framework/util/VexaUtils.h"
#include "game/GameHelper.h"
#include "game/effects/Effects.h"
#include "game/match/GameManager.h"
#include "game/record/RecordUtil.h"
#include "game/roles/Player.h"
#include "screens/home/SkinItem.h"

namespace {

constexpr int kGoldBuyType = 0, kAdvertBuyType = 1;
// The price of a page for which the table lists no cost.
constexpr int kUnlistedPageCost = 200;
constexpr const char* kUnlockCheck = "CheckHeadUnlock";
constexpr float kUnlockCheckDelay = 0.1f;
constexpr float kUnlockInterval = 1;
constexpr const char* kEquipSound = "Reloading";
constexpr const char* kEquipEffect = "Reloading";

// Pages count from 1 and entries from 0. With the entries 0 and 1, page 2 gives 1, while pages 0
// and 3 give `unlisted`.
int EntryOfPage(const std::string& list, int page, int unlisted) {
    const std::vector<int> entries = IntList(list);
    return page >= 1 && page <= std::ssize(entries) ? entries[static_cast<std::size_t>(page - 1)] : unlisted;
}

// Tells the player when it is not.
bool CheckOwned(const RecordUtil::IdList& owned, const std::string& skinId) {
    if (RecordUtil::Contains(owned, skinId)) return true;
    GameHelper::ShowTipsByKey("@1080");
    return false;
}

Player& Figure() {
    return *GameManager::Instance->player;
}

template <class Row>
void RefreshCells(const std::vector<Ref<SkinItem>>& cells, void (SkinItem::*init)(const Row&, bool)) {
    // Passing false keeps the models and updates only the marks. Each cell must have been made
    // from a row of the same table, or the lookup throws.
    for (const Ref<SkinItem>& cell : cells) (*cell.*init)(Row::Dic().at(cell->skinId), false);
}

}  // namespace

void SkinPanel::SuperOnAwake() {
    CustomButton::On(*ccReturn, Bind(this, &SkinPanel::OnCloseBtnClick));
    CustomButton::On(*ccRacket_Button, Bind(this, &SkinPanel::OnRacketSkinClick));
    CustomButton::On(*ccPlayer_Button, Bind(this, &SkinPanel::OnPlayerSkinBtnClick));
    CustomButton::On(*ccAD_btn, Bind(this, &SkinPanel::OnGetSkinClick));
    // Both buttons lead to one handler, which reads the way of paying from the current page, not
    // from the button pressed.
    CustomButton::On(*ccGold_btn, Bind(this, &SkinPanel::OnGetSkinClick));
    ccScrollView_UGUIPageView->OnChangePage = Bind(this, &SkinPanel::OnChangePage);
}

void SkinPanel::SuperOnStart() {
    // From here on an advert's result can find this shop.
    sOpen = this;
    OnRacketSkinClick();
    // Stays on until the heads tab is opened, where OpenTab switches it off.
    if (!RecordUtil::shopAnimUnlockHeadSkinIds.empty()) ccplayer_new->SetActive(true);
}

void SkinPanel::OnCloseBtnClick() {
    if (!_canClick) return;
    // Cleared at once and not on destruction, so that an advert's result arriving during the exit
    // is granted without a roulette in a shop that is going away.
    sOpen = nullptr;
    // The gate is not opened again, which also blocks a second "Return" and a second call of
    // closeCb.
    SetCanClick(false);
    SetBlocksRaycasts(false);
    closeCb();
    node().Destroy(kExitTime);
}

void SkinPanel::SetCanClick(bool canClick) {
    _canClick = canClick;
    ccScrollView_ScrollView->SetEnabled(canClick);
}

// --- Tabs and pages

void SkinPanel::OpenTab(SkinKind kind) {
    // A new tab destroys the old cells, and a running roulette still needs them.
    if (!_canClick) return;
    const bool heads = kind == SkinKind::Head;
    if (heads) ccplayer_new->SetActive(false);
    ccRacketButtonSelection->SetActive(!heads);
    ccRacketButtonIdle->SetActive(heads);
    ccPlayerButtonSelection->SetActive(heads);
    ccPlayerButtonIdle->SetActive(!heads);

    _curPage = 1;
    _curType = kind;
    _shopTem = &ShopTemplate::Dic().at(heads ? "HeadSkin" : "RacketSkin");
    // Reads the page and the price row, so both must be set before it.
    RefreshGetBtn();
    heads ? CreateHeadSkinItem() : CreateRacketSkinItem();
    // Must follow the creation of the cells, because it sorts the cells it finds on the page.
    TurnToPage(1);
}

template <class Row>
SkinPanel::Cells SkinPanel::CreateCells(void (SkinItem::*init)(const Row&, bool), CellClick onClick) {
    // A check left over from the heads tab would otherwise run on cells that are destroyed below.
    CancelCall(kUnlockCheck);
    ccContent->DestroyChildren();
    _pageTransArray.clear();
    // Both lists refer to cells that have just been destroyed, and they stay empty until a page is
    // turned to.
    _leftSkinItems.clear();
    _lockedSkinItems.clear();

    Cells cells;
    for (const Row& row : Row::Dic()) {
        // True for cell 0, 6, 12 and so on, so the seventh row of the table opens the second page.
        if (cells.size() % onePageItemNum == 0) {
            _pageTransArray.push_back(VexaUtils::Instantiate("UI/Prefabs/ItemPage", ccContent));
        }
        SkinItem& cell = *VexaUtils::Instantiate("UI/Prefabs/SkinItem", _pageTransArray.back())->Get<SkinItem>();
        (cell.*init)(row, true);
        // Read before the cell is added, so the eighth cell finds 7 in the list and gets 7 / 6 =
        // 1, the second page.
        cell.inPageIndex = static_cast<int>(cells.size()) / onePageItemNum;
        cell.onClick += Bind(this, [this, onClick, skinId = row.key] { (this->*onClick)(skinId); });
        cells.push_back(cell);
    }
    return cells;
}

void SkinPanel::CreateRacketSkinItem() {
    _allRacketSkinItems = CreateCells(&SkinItem::InitRacketSkinUI, &SkinPanel::OnRacketCellClick);
}

void SkinPanel::CreateHeadSkinItem() {
    _allHeadSkinItems = CreateCells(&SkinItem::InitHeadSkinUI, &SkinPanel::OnHeadCellClick);
    // Starts from all the heads and keeps those whose unlocking is still to be shown, in the order
    // of the table.
    _unlockSkinItemList = _allHeadSkinItems;
    std::erase_if(_unlockSkinItemList, [](const Ref<SkinItem>& cell) {
        return !RecordUtil::Contains(RecordUtil::shopAnimUnlockHeadSkinIds, cell->skinId);
    });
    // The delay lets OpenTab finish turning to page 1 before the show turns the pages itself.
    CallLater(kUnlockCheck, kUnlockCheckDelay, Bind(this, &SkinPanel::CheckHeadUnlock));
}

void SkinPanel::CreatePlayerSkinItem() {
    _allPlayerSkinItems = CreateCells(&SkinItem::InitPlayerSkinUI, &SkinPanel::OnPlayerCellClick);
}

void SkinPanel::RefreshRacketSkinItems() {
    RefreshCells(_allRacketSkinItems, &SkinItem::InitRacketSkinUI);
}

void SkinPanel::RefreshHeadSkinItems() {
    RefreshCells(_allHeadSkinItems, &SkinItem::InitHeadSkinUI);
}

void SkinPanel::RefreshPlayerSkinItems() {
    RefreshCells(_allPlayerSkinItems, &SkinItem::InitPlayerSkinUI);
}

void SkinPanel::TurnToPage(int page) {
    _curPage = page;
    RefreshLeftSkinList();
    ccScrollView_UGUIPageView->JumpToPage(page);
    ccScrollView_UGUIPageView->RefreshPageIndicator();
}

void SkinPanel::OnChangePage(int page) {
    // The page view takes a drag for a turn while it is still sliding, even with the scrolling off.
    if (!_canClick) return ccScrollView_UGUIPageView->JumpToPage(_curPage);
    // Set before the refresh, which takes the price and the cells from this page.
    _curPage = page;
    RefreshLeftSkinList();
}

int SkinPanel::GetBuyType() const {
    return EntryOfPage(_shopTem->buyTypes, _curPage, kGoldBuyType);
}

int SkinPanel::GetBuyCost() const {
    return EntryOfPage(_shopTem->costs, _curPage, kUnlistedPageCost);
}

void SkinPanel::RefreshGetBtn() {
    const bool forAdvert = GetBuyType() == kAdvertBuyType;
    ccAD_btn->SetActive(forAdvert);
    ccGold_btn->SetActive(!forAdvert);
    if (!forAdvert) ccGoldCost_Text->SetText(std::to_string(GetBuyCost()));
}

// Brings the price button and the two lists in line with the current page. It must run after each
// change of page or of ownership, as the draw trusts the lists to be up to date.
void SkinPanel::RefreshLeftSkinList() {
    const auto pageCount = static_cast<int>(_pageTransArray.size());
    // A page out of range is only corrected, for example 4 of 3 to 3, and the button and lists
    // stay as they were.
    if (_curPage < 1 || _curPage > pageCount) {
        _curPage = _curPage < 1 ? 1 : pageCount;
        return;
    }
    RefreshGetBtn();

    _leftSkinItems.clear();
    _lockedSkinItems.clear();
    const bool heads = _curType == SkinKind::Head;
    const RecordUtil::IdList& owned = heads ? RecordUtil::ownHeadSkinIds : RecordUtil::ownRacketSkinIds;
    for (const Ref<SkinItem>& cell : _pageTransArray[static_cast<std::size_t>(_curPage - 1)]->GetAllBelow<SkinItem>()) {
        if (RecordUtil::Contains(owned, cell->skinId)) continue;
        // Only heads can be locked. A locked one goes to its own list, so that no draw can win it,
        // and it decides which tip an empty offer shows.
        const bool locked = heads && !RecordUtil::Contains(RecordUtil::unlockedHeadSkinIds, cell->skinId);
        (locked ? _lockedSkinItems : _leftSkinItems).push_back(cell);
    }
}

void SkinPanel::CheckHeadUnlock() {
    if (_unlockSkinItemList.empty()) return;
    // A draw that got in first holds the gate and its page, and a closing shop keeps the gate shut.
    if (!_canClick) return CallLater(kUnlockCheck, kUnlockCheckDelay, Bind(this, &SkinPanel::CheckHeadUnlock));

    // Shut for the whole show, so that no tab can destroy cells that are waiting for their turn.
    SetCanClick(false);
    float delay = 0;
    for (const Ref<SkinItem>& cell : _unlockSkinItemList) {
        const auto unlock = [this, cell] {
            cell->ShowHeadUnlockAnim();
            // The gate opens when the last head begins its unlocking, not when it ends.
            if (cell == _unlockSkinItemList.back()) SetCanClick(true);
            // Follows each head to its own page; the index counts from 0 and pages from 1, so
            // index 1 turns to page 2.
            TurnToPage(cell->inPageIndex + 1);
        };
        StartRoutine(GameHelper::DelayToInvokeDo(unlock, delay));
        // Three heads start at 0, 1 and 2 seconds.
        delay += kUnlockInterval;
    }
}

// --- Equipping

void SkinPanel::OnRacketCellClick(const std::string& skinId) {
    if (!CheckOwned(RecordUtil::ownRacketSkinIds, skinId)) return;
    RecordUtil::SetCurRacketSkin(skinId);
    Figure().ChangeRacketSkin(skinId);
    Effects::Spawn(kEquipEffect, Figure().node());
    // Refreshes all the cells, since the mark has to leave the old racket as well as reach the new
    // one.
    RefreshRacketSkinItems();
    SampleSound2D::PlayEffect(kEquipSound);
}

void SkinPanel::OnHeadCellClick(const std::string& skinId) {
    if (!CheckOwned(RecordUtil::ownHeadSkinIds, skinId)) return;
    // A second tap on the current head undoes the first; a racket can only be replaced by another.
    RecordUtil::SetCurHeadSkin(skinId == RecordUtil::curHeadSkinId ? "" : skinId);
    Effects::Spawn(kEquipEffect, Figure().node());
    // Takes the id from the record and not from the tap, because the two differ after a second
    // tap.
    Figure().ChangeHeadSkin(RecordUtil::curHeadSkinId);
    RefreshHeadSkinItems();
    SampleSound2D::PlayEffect(kEquipSound);
}

void SkinPanel::OnPlayerCellClick(const std::string& skinId) {
    if (!CheckOwned(RecordUtil::ownPlayerSkinIds, skinId)) return;
    RecordUtil::SetCurPlayerSkin(skinId);
    Figure().ChangeSkin(skinId, true);
    RefreshPlayerSkinItems();
    SampleSound2D::PlayEffect(kEquipSound);
}
