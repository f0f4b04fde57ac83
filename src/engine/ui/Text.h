#pragma once

#include <optional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Measurable.h"
#include "engine/ui/text/TextBlock.h"

// UTF-8 text in its node's rectangle, with <color=#RRGGBB>...</color> tags. What does not fit is set smaller.
class Text : public Graphic, public Measurable {
public:
    static void Describe(TypeBuilder<Text>& type);

    Text();

    const std::string& text() const { return _text; }
    void SetText(std::string text);
    // The height of the em, in the node's units.
    float fontSize() const { return _format.size; }
    void SetFontSize(float size);
    void SetOutlineColor(Color color) { _effects.outlineColor = color; }

    // The text as it is set in the present rectangle, with the size that it has been shrunk to.
    const TextBlock& block() const;

    float PreferredSize(LayoutAxis axis) const override;
    void Draw(DrawList& list) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Invalidate();
    // What the outline leaves of the rectangle.
    Vec2 Room() const;

    std::string _text;
    TextFormat _format;
    TextEffects _effects;
    mutable std::optional<TextBlock> _block;
    mutable Vec2 _blockRoom{0};
};
