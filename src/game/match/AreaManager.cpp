/*
 * Chooses random points for serves, strokes and net items. The public methods pick the four
 * corners for a side, and Pick narrows them to a half or the whole and draws until the point is
 * far enough from that side's last one. Serves and strokes share this memory, so a stroke also
 * keeps away from the serve before it.
 */
#include "game/match/AreaManager.h"

#include "engine/Engine.h"
#include "engine/scene/Registry.h"

namespace {

// Bounds the search when the rectangle is too small to hold a point far enough away.
constexpr int kMostTries = 32;

Vec3 GroundPointBetween(const Node& min, const Node& max) {
    RandomSource& random = Engine::Get().random();
    return {random.Between(min.position().x, max.position().x), 0, random.Between(min.position().z, max.position().z)};
}

}  // namespace

void AreaManager::Describe(TypeBuilder<AreaManager>& type) {
    type.Field("playerHitLMin", &AreaManager::playerHitLMin);
    type.Field("playerHitLMax", &AreaManager::playerHitLMax);
    type.Field("playerHitRMin", &AreaManager::playerHitRMin);
    type.Field("playerHitRMax", &AreaManager::playerHitRMax);
    type.Field("enemyHitLMin", &AreaManager::enemyHitLMin);
    type.Field("enemyHitLMax", &AreaManager::enemyHitLMax);
    type.Field("enemyHitRMin", &AreaManager::enemyHitRMin);
    type.Field("enemyHitRMax", &AreaManager::enemyHitRMax);
    type.Field("playerServeLMin", &AreaManager::playerServeLMin);
    type.Field("playerServeLMax", &AreaManager::playerServeLMax);
    type.Field("playerServeRMin", &AreaManager::playerServeRMin);
    type.Field("playerServeRMax", &AreaManager::playerServeRMax);
    type.Field("enemyServeLMin", &AreaManager::enemyServeLMin);
    type.Field("enemyServeLMax", &AreaManager::enemyServeLMax);
    type.Field("enemyServeRMin", &AreaManager::enemyServeRMin);
    type.Field("enemyServeRMax", &AreaManager::enemyServeRMax);
    type.Field("netItemMin", &AreaManager::netItemMin);
    type.Field("netItemMax", &AreaManager::netItemMax);
    type.Field("rejectPosRange", &AreaManager::rejectPosRange);
}

Vec3 AreaManager::GetRandomServePos(bool isPlayer, PosSide side) {
    if (isPlayer) {
        return Pick({playerServeLMin, playerServeLMax, playerServeRMin, playerServeRMax}, side,
                    _lastPlayerChooseHitPos);
    }
    return Pick({enemyServeLMin, enemyServeLMax, enemyServeRMin, enemyServeRMax}, side, _lastEnemyChooseHitPos);
}

Vec3 AreaManager::GetRandomHitPos(bool isPlayer, PosSide side) {
    if (isPlayer) {
        return Pick({playerHitLMin, playerHitLMax, playerHitRMin, playerHitRMax}, side, _lastPlayerChooseHitPos);
    }
    return Pick({enemyHitLMin, enemyHitLMax, enemyHitRMin, enemyHitRMax}, side, _lastEnemyChooseHitPos);
}

Vec3 AreaManager::GetRandomNetItemPos() const {
    // The ground point has a height of 0, so the item gets the height of the min corner.
    return GroundPointBetween(*netItemMin, *netItemMax) + kUp * netItemMin->position().y;
}

Vec3 AreaManager::Pick(const Halves& halves, PosSide side, Vec3& last) const {
    // Left uses the two left corners and Right the two right ones. Any other side runs from
    // leftMin to rightMax, across both halves.
    const Node& min = *(side == PosSide::Right ? halves.rightMin : halves.leftMin);
    const Node& max = *(side == PosSide::Left ? halves.leftMax : halves.rightMax);
    Vec3 point = GroundPointBetween(min, max);
    // With a range of 1 and a last point at x 2, a point at x 2.5 on the same z is drawn again,
    // and one at x 4 is kept. After 32 draws the last is taken, however near.
    for (int tries = 1; tries < kMostTries && glm::distance(point, last) <= rejectPosRange; ++tries) {
        point = GroundPointBetween(min, max);
    }
    return last = point;
}
