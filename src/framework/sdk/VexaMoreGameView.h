#pragma once

#include <string>

#include "engine/scene/Component.h"

// A card of the cross-promotion: another game's picture and words. A click opens that game's store page.
class VexaMoreGameView final : public Component {
public:
    // The card on screen, if there is one.
    static inline Ref<VexaMoreGameView> LastMoreGameView;

    void SetInformation(const std::string& gifPath, const std::string& name, const std::string& title,
                        const std::string& buttonText, const std::string& url);
    void OnClick();

private:
    void OnWake() override { LastMoreGameView = this; }

    std::string mUrl;
    std::string mMoregameName;
};
