/*
 * Gives each Object a slot and a generation, and raises the generation when the object dies, so
 * that ids kept elsewhere stop matching.
 */
#include "engine/core/Ref.h"

#include <stdexcept>
#include <vector>

#include "engine/core/Strings.h"

namespace {

struct SlotTable {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> freeSlots;
};

// Never destroyed: references in static storage are tested until the process ends.
SlotTable& Slots() {
    static auto* table = new SlotTable;
    return *table;
}

}  // namespace

Object::Object() {
    auto& [generations, freeSlots] = Slots();
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(generations.size()));
        // Starts at 1, as 0 is kept for ids that name nothing.
        generations.push_back(1);
        // Growing the vector can move its data, and IsAlive reads through this pointer.
        ObjectId::sGenerations = generations.data();
    }
    _id.slot = freeSlots.back();
    _id.generation = generations[_id.slot];
    freeSlots.pop_back();
}

Object::~Object() {
    auto& [generations, freeSlots] = Slots();
    // A generation that wraps to 0 retires its slot, as reuse would let old ids match again.
    if (++generations[_id.slot] != 0) freeSlots.push_back(_id.slot);
}

void ThrowDeadRef(const std::type_info& refType, bool wasSet) {
    throw std::runtime_error(TypeName(refType) + (wasSet ? " followed after its target was destroyed" : " is empty"));
}
