#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

// The sprites of one folder of SVG files, each named like its file.
class Atlas {
public:
    // For Resources::Load, with a path such as "UI/Icon". A folder without sprites gives an empty atlas.
    static std::shared_ptr<Atlas> Load(const std::string& path);

    explicit Atlas(std::string path) : _path(std::move(path)) {}

    // Null when the atlas has no such sprite, which is not an error; a malformed one is.
    SpritePtr Find(const std::string& name);

private:
    std::string _path;
    std::map<std::string, SpritePtr> _sprites;
};
