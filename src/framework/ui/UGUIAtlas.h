#pragma once

#include <memory>
#include <string>

class Sprite;

// The interface's sprites, by atlas and name.
class UGUIAtlas {
public:
    enum class AtlasType { Game, Icon, Set };

    // Null when the atlas has no such sprite. Atlases and answers are kept.
    static std::shared_ptr<const Sprite> GetSprite(AtlasType type, const std::string& name);
};

using AtlasType = UGUIAtlas::AtlasType;
