/*
 * Handles the entries of the save that take several steps: dates are kept as text, and counters
 * are read, raised and written back. Reading a damaged date moves it aside, so that later reads
 * find no entry and do not report it again.
 */
#include "game/record/Saved.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/SaveStore.h"

namespace Saved {

void SetAside(const std::string& key) {
    SaveStore& store = Engine::Get().store();
    // Copied before the removal, which would lose the text. A later damaged text under the same
    // key replaces this copy.
    store.SetString(key + ".damaged", store.GetString(key));
    store.Remove(key);
    ReportNotice(fmt::format("The saved \"{0}\" is damaged; it is kept as \"{0}.damaged\".", key));
}

DateTime GetDate(const std::string& key) {
    const std::string text = Engine::Get().store().GetString(key);
    const auto date = DateTime::Parse(text);
    if (!date && !text.empty()) SetAside(key);
    return date.value_or(DateTime());
}

void SetDate(const std::string& key, DateTime date) {
    Engine::Get().store().SetString(key, date.ToString());
}

int AddTo(std::string_view key, int amount) {
    SaveStore& store = Engine::Get().store();
    const int sum = SaturatingAdd(store.GetInt(key), amount);
    store.SetInt(key, sum);
    return sum;
}

}  // namespace Saved
