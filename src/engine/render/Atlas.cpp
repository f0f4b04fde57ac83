/*
 * Makes a sprite when its name is first asked for, and remembers the answer.
 */
#include "engine/render/Atlas.h"

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

std::shared_ptr<Atlas> Atlas::Load(const std::string& path) {
    return std::make_shared<Atlas>(path);
}

SpritePtr Atlas::Find(const std::string& name) {
    // The entry exists before the file is read, so a missing or malformed sprite stays null and is
    // not tried again.
    const auto [entry, isNew] = _sprites.try_emplace(name);
    const std::string path = _path + "/" + name, file = path + ".svg";
    if (isNew && Resources::Exists(file)) {
        RunGuarded([&, &sprite = entry->second] {
            const Element svg = Element::Parse(Resources::ReadFile(file), file);
            sprite = std::make_shared<Sprite>(name, path, Vec2(svg.Get<float>("width"), svg.Get<float>("height")));
        });
    }
    return entry->second;
}
