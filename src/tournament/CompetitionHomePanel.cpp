/*
 * Builds the ladder of tournaments from the top down and opens the bracket screen on a tap. InitUI
 * walks the table backwards, adding an item for each row that has a template and a connector
 * between neighbours. An open tournament shows its record, any other the locked look. The same
 * check of CompetitionManager settles the look and the tap.
 */
#include "tournament/CompetitionHomePanel.h"

#include <ranges>

#include "engine/scene/Resources.h"
#include "framework/config/Tables.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/PanelManager.h"
#include "framework/util/VexaUtils.h"
#include "game/GameHelper.h"
#include "game/record/RecordUtil.h"
#include "tournament/CompetitionItem.h"
#include "tournament/CompetitionManager.h"
#include "tournament/CompetitionTablePanel.h"

namespace {

std::string TemplatePath(const std::string& name) {
    return "UI/Prefabs/Competition/" + name;
}

bool IsOpen(const std::string& key) {
    return CompetitionManager::Instance()->CheckCompetitionCanEnter(key);
}

// The result refers to the entry in the dictionary, not to a copy. A record that exists gets its
// remaining cooldown worked out afresh; a new one starts with none, so it needs no refresh.
const CompetitionData& CurrentRecord(const std::string& key) {
    auto& records = RecordUtil::competitionDataDict;
    if (records.contains(key)) {
        records.at(key).RefreshLeftCDTime();
    } else {
        CompetitionData record;
        record.configId = key;
        RecordUtil::SetCompetitionData(key, std::move(record));
    }
    // Looked up only now, as a new record has been moved away. This relies on SetCompetitionData
    // having stored it under the same key.
    return records.at(key);
}

}  // namespace

void CompetitionHomePanel::SuperOnAwake() {
    CustomButton::On(*ccReturn, Bind(this, &EffectWidget::DirectDestroy));
}

void CompetitionHomePanel::InitUI() {
    const std::vector<const CompetitionTemplate*> rows = CompetitionTemplate::Lis();
    const CompetitionTemplate* above = nullptr;
    for (const CompetitionTemplate* row : std::views::reverse(rows)) {
        // A skipped row leaves `above` alone, so connectors join the items that are really shown.
        // With rows 1, 2 and 3 and no template for 2, the ladder is item 3, its connector, then
        // item 1.
        if (!Resources::Exists(TemplatePath(row->key) + ".xml")) continue;
        if (above) AddConnectorBelow(*above);
        AddItem(*row);
        above = row;
    }
}

void CompetitionHomePanel::AddItem(const CompetitionTemplate& row) {
    Node& item = *VexaUtils::Instantiate(TemplatePath(row.key), ccContentTransform);
    // The key is copied, since the click comes long after this call. Entry is checked again at the
    // tap, not remembered from when the list was built.
    const auto onClick = [this, key = row.key] {
        if (!IsOpen(key)) return GameHelper::ShowTips("Can not enter this match");
        OnItemClick();
    };
    CustomButton::On(item, Bind(this, onClick));
    if (IsOpen(row.key)) {
        item.Get<CompetitionItem>()->InitUI(CurrentRecord(row.key));
    } else {
        item.Get<CompetitionItem>()->InitLockUI(row);
    }
}

void CompetitionHomePanel::AddConnectorBelow(const CompetitionTemplate& row) {
    const Ref<Node> connector = VexaUtils::Instantiate(TemplatePath("PromoteProgress"), ccContentTransform);
    // A horizontal scale of 0 hides the filled part, so the link is filled only if the tournament
    // above it is open.
    connector->FindChild("s")->SetLocalScale({IsOpen(row.key) ? 1 : 0, 1, 1});
}

void CompetitionHomePanel::OnItemClick() {
    DirectDestroy();
    PanelManager::Create<CompetitionTablePanel>(TemplatePath("CompetitionTablePanel"), PanelManager::MainCanvas())
        ->ShowAllPlace();
}
