#pragma once

#include <memory>
#include <string>

#include "engine/scene/Resources.h"

// The text of a sprite's file. Resources::Load keeps it, so that the sprite's first drawing reads no file.
struct SvgSource {
    std::string text;

    static std::shared_ptr<SvgSource> Load(const std::string& path) {
        return std::make_shared<SvgSource>(Resources::ReadFile(path + ".svg"));
    }
};
