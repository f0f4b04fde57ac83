#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/ui/EffectWidget.h"
#include "screens/home/SkinDraw.h"

class ScrollView;
class SkinItem;
class Text;
class UGUIPageView;
struct ShopTemplate;

// The shop: rackets and heads on pages of six. Each page has one price, which buys a draw among its cells; a tap on a
// cell that the player owns equips it.
class SkinPanel final : public EffectWidget {
public:
    static constexpr int onePageItemNum = 6;

    // "Return" calls it, a second before the shop is destroyed.
    ED_Void closeCb;

    void CreateRacketSkinItem();
    void CreateHeadSkinItem();
    void CreatePlayerSkinItem();  // no tab offers the bodies
    void RefreshRacketSkinItems();
    void RefreshHeadSkinItems();
    void RefreshPlayerSkinItems();

    // Of the current page
    int GetBuyType() const;
    int GetBuyCost() const;

private:
    using Cells = std::vector<Ref<SkinItem>>;
    using CellClick = void (SkinPanel::*)(const std::string& skinId);

    void SuperOnAwake() override;
    void SuperOnStart() override;
    void OnDestroy() override;

    void OnCloseBtnClick();
    void OnRacketSkinClick() { OpenTab(SkinKind::Racket); }
    void OnPlayerSkinBtnClick() { OpenTab(SkinKind::Head); }
    void OnRacketCellClick(const std::string& skinId);
    void OnHeadCellClick(const std::string& skinId);
    void OnPlayerCellClick(const std::string& skinId);
    void OnChangePage(int page);

    void OpenTab(SkinKind kind);
    // One cell for each row of the table, in place of all that the shop showed.
    template <class Row>
    Cells CreateCells(void (SkinItem::*init)(const Row&, bool), CellClick onClick);
    void TurnToPage(int page);
    void RefreshGetBtn();
    void RefreshLeftSkinList();
    void CheckHeadUnlock();
    // The gate of "Return", the tabs, the draw button and the paging.
    void SetCanClick(bool canClick);

    // --- The draw

    void OnGetSkinClick();
    static void OnAdvertWatched(const SkinDraw& draw);
    SkinDraw DrawOnOffer() const;
    void ShowGetAnim();
    void TurnOnce();
    void StopOn(SkinItem& winner);
    void GetSuccess();
    void ShowGrant();

    // The seconds from one cell to the next, in each pass of the roulette.
    static constexpr std::array _turnDelayList{0.3f, 0.2f, 0.1f};

    // The shop that takes input, if any. An advert's result may come when the one that asked for it has gone.
    static inline Ref<SkinPanel> sOpen;

    SkinKind _curType = SkinKind::Racket;
    const ShopTemplate* _shopTem = nullptr;
    int _curPage = 1;
    std::vector<Ref<Node>> _pageTransArray;
    Cells _allRacketSkinItems, _allHeadSkinItems, _allPlayerSkinItems;
    Cells _leftSkinItems;       // of the current page, still to win
    Cells _lockedSkinItems;     // of the current page, still to be won from an opponent
    Cells _unlockSkinItemList;  // their unlocking is still to be shown
    bool _canClick = true;
    std::string _getSkinId;  // what the running draw will grant; empty without one
    std::size_t _curTurnTimes = 0;

    Child<> ccReturn{this, "Return"};
    Child<> ccRacket_Button{this, "Racket_Button"};
    Child<> ccRacketButtonSelection{this, "RacketButtonSelection"};
    Child<> ccRacketButtonIdle{this, "RacketButtonIdle"};
    Child<> ccPlayer_Button{this, "Player_Button"};
    Child<> ccPlayerButtonSelection{this, "PlayerButtonSelection"};
    Child<> ccPlayerButtonIdle{this, "PlayerButtonIdle"};
    Child<> ccplayer_new{this, "player_new"};
    Child<> ccAD_btn{this, "AD_btn"};
    Child<> ccGold_btn{this, "Gold_btn"};
    Child<Text> ccGoldCost_Text{this, "GoldCost"};
    Child<ScrollView> ccScrollView_ScrollView{this, "ScrollView"};
    Child<UGUIPageView> ccScrollView_UGUIPageView{this, "ScrollView"};
    Child<> ccContent{this, "Content"};
};
