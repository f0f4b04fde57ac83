/*
 * Fills in one entry of the tournament list. A locked tournament goes through Show with a cooldown
 * of 0, so its time is hidden just as after a cooldown that has run out. Show can hide the time
 * but does not bring it back.
 */
#include "tournament/CompetitionItem.h"

#include "engine/ui/Text.h"
#include "framework/config/Tables.h"
#include "tournament/CompetitionData.h"

void CompetitionItem::InitUI(const CompetitionData& data) {
    Show(CompetitionTemplate::Dic().at(data.configId), data.leftCDTime);
}

void CompetitionItem::InitLockUI(const CompetitionTemplate& tem) {
    Show(tem, 0);
}

void CompetitionItem::Show(const CompetitionTemplate& tem, int cooldown) {
    cclevel_Text->SetText(std::to_string(tem.level));
    if (cooldown > 0) {
        cctime_Text->SetText(std::to_string(cooldown));
    } else {
        cctime_Text->node().SetActive(false);
    }
}
