/*
 * Looks up a sprite by name in the atlas of the given type.
 */
#include "framework/ui/UGUIAtlas.h"

#include "engine/render/Atlas.h"
#include "engine/scene/Resources.h"

SpritePtr UGUIAtlas::GetSprite(AtlasType type, const std::string& name) {
    // In the order of AtlasType, whose value is the index.
    constexpr std::string_view kPaths[] = {"UI/Game", "UI/Icon", "UI/Set"};
    return Resources::Load<Atlas>(kPaths[static_cast<int>(type)])->Find(name);
}
