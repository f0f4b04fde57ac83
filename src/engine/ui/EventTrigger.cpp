/*
 * Reads On elements into a list of entries and, when an event fires, sends the message of each
 * matching entry upwards from the trigger's node, in the order of the list.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/scene/Registry.h"

namespace {

std::vector<EventTrigger::Entry> ParseEntries(const Element& trigger) {
    // The position in this list is cast to EventTrigger::Kind, so the two must keep the same
    // order.
    const std::vector<std::string_view> kinds{
        "pointerEnter", "pointerExit",    "pointerDown", "pointerUp", "pointerClick", "prepareDrag",
        "beginDrag",    "drag",           "endDrag",     "drop",      "scroll",       "select",
        "deselect",     "updateSelected", "move",        "submit",    "cancel"};
    std::vector<EventTrigger::Entry> entries;
    for (const Element& entry : trigger.children()) {
        if (entry.name() != "On") entry.Fail("an event trigger holds only <On> elements");
        const int kind = entry.Attempt("event", [&] { return ParseChoice(entry.Get("event"), kinds); });
        entries.push_back(
            {static_cast<EventTrigger::Kind>(kind), entry.Get("send"), entry.Get<std::string>("text", "")});
    }
    return entries;
}

}  // namespace

void EventTrigger::Describe(TypeBuilder<EventTrigger>& type) {
    type.Content(ParseEntries,
                 [](EventTrigger& trigger, const std::vector<Entry>& parsed) { trigger.entries = parsed; });
}

void EventTrigger::Fire(Kind kind) {
    // Walks a copy, because a receiver of the message may change the entries meanwhile.
    for (const Entry& entry : std::vector(entries)) {
        if (entry.kind == kind) node().SendUpwards(entry.message, entry.text);
    }
}
