/*
 * Has the bracket screen remove itself two seconds after ShowAllPlace is called.
 */
#include "tournament/CompetitionTablePanel.h"

namespace {

constexpr float kShowTime = 2;

}  // namespace

void CompetitionTablePanel::ShowAllPlace() {
    node().Destroy(kShowTime);
}
