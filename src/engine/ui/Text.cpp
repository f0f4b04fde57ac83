/*
 * Keeps a laid-out block of the text and rebuilds it only when it is next asked for. Setters that
 * affect the layout drop the block and mark the layouts above stale, while a changed room is
 * noticed in block() itself. Measuring uses blocks of its own and leaves the kept one alone.
 */
#include "engine/ui/Text.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Layout.h"

void Text::Describe(TypeBuilder<Text>& type) {
    const auto format = [&]<class V>(std::string name, V TextFormat::*field) {
        type.Setter<V>(std::move(name), [field](Text& text, const V& value) {
            text._format.*field = value;
            text.Invalidate();
        });
    };
    type.Extends<Graphic>();
    type.Setter("text", &Text::SetText);
    type.Setter("size", &Text::SetFontSize);
    format("lineSpacing", &TextFormat::lineSpacing);
    format("align", &TextFormat::align);
    format("wrap", &TextFormat::wrap);
    format("shrink", &TextFormat::shrink);
    type.Setter<float>("outline", [](Text& text, float width) {
        text._effects.outline = width;
        text.Invalidate();
    });
    type.Setter("outlineColor", &Text::SetOutlineColor);
    // Shadow settings are only read while drawing, so the block stays valid. The outline narrows
    // the room and has to invalidate.
    type.Setter<Vec2>("shadow", [](Text& text, Vec2 offset) { text._effects.shadow = offset; });
    type.Setter<Color>("shadowColor", [](Text& text, Color color) { text._effects.shadowColor = color; });
}

Text::Text() {
    SetCatchesTaps(false);
}

void Text::SetText(std::string text) {
    // Setting the same text again, even each frame, costs no new layout.
    if (text == _text) return;
    _text = std::move(text);
    Invalidate();
}

void Text::SetFontSize(float size) {
    if (size == _format.size) return;
    _format.size = size;
    Invalidate();
}

const TextBlock& Text::block() const {
    const Vec2 room = Room();
    if (!_block || room != _blockRoom) _block.emplace(_text, _format, room);
    _blockRoom = room;
    return *_block;
}

float Text::PreferredSize(LayoutAxis axis) const {
    TextFormat format = _format;
    // Asks for the size at full font size, since a shrunk text would fit whatever it has.
    format.shrink = false;
    if (axis == kVertical) return TextBlock(_text, format, {Room().x, 0}).size().y;
    return TextBlock(_text, format, Vec2(0)).size().x + 2 * _effects.outline;
}

void Text::Draw(DrawList& list) {
    if (_text.empty() || opacity() <= 0 || _format.size <= 0) return;
    const Rect rect = node().rect();
    const Vec2 inset(_effects.outline, 0);
    block().Draw(list, node().worldMatrix(), {rect.min + inset, rect.max - inset}, color(), _effects);
}

void Text::OnEnable() {
    Layout::Invalidate(node());
}

void Text::OnDisable() {
    Layout::Invalidate(node());
}

void Text::Invalidate() {
    _block.reset();
    // A text that is not running is not measured, and OnEnable invalidates when it comes back.
    if (running()) Layout::Invalidate(node());
}

// An outline of 10 leaves 80 of a width of 100, but 15 of 30, as half is the least.
Vec2 Text::Room() const {
    const Vec2 size = glm::max(node().size(), Vec2(0));
    // Never down to 0, which would mean no limit.
    return {std::max(size.x - 2 * _effects.outline, size.x / 2), size.y};
}
