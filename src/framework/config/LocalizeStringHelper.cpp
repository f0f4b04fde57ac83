/*
 * Swaps label texts that begin with '@' for their string table rows, leaving a label unchanged
 * when no row matches.
 */
#include "framework/config/LocalizeStringHelper.h"

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/config/Tables.h"

void LocalizeStringHelper::OnStart() {
    for (const Ref<Text>& label : node().GetAllBelow<Text>()) {
        if (!label->text().starts_with('@')) continue;
        if (const StringTemplate* row = StringTemplate::Tem(label->text())) label->SetText(row->text);
    }
}
