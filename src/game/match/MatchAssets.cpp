/*
 * Requests by path the templates, sprites and mask texture that a match uses. The results of Load
 * are discarded, so Resources itself has to keep them.
 */
#include "game/match/MatchAssets.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace {

// A new .xml in one of these folders is loaded without a change here, while a template elsewhere
// must be added to kTemplates.
constexpr const char* kFolders[] = {"Entities/Prefabs/effect", "Skill"};
constexpr const char* kTemplates[] = {
    "Entities/Prefabs/Ball", "Entities/Prefabs/PerfectItem", "UI/Prefabs/DamagePanel",
    "UI/Prefabs/PowerPanel", "UI/Prefabs/PausePanel",        "UI/Prefabs/CountDown",
};
// Those that code sets; a template brings its own.
constexpr const char* kSprites[] = {"Icon/Racket02", "Icon/Score02", "Icon/Score03"};

}  // namespace

void PreloadMatchAssets() {
    for (const char* folder : kFolders) {
        for (const std::string& path : Resources::List(folder, ".xml")) Resources::Load<Template>(path);
    }
    for (const char* path : kTemplates) Resources::Load<Template>(path);
    for (const char* path : kSprites) Resources::Load<const Sprite>(path);
    Resources::Load<Texture>("Mask");
}
