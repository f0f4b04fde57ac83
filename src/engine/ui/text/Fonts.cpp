/*
 * Finds the face that draws a character and keeps one glyph per character, made when first asked
 * for. FaceWith goes through the faces in load order, so the Latin one wins where both have the
 * character.
 */
#include "engine/ui/text/Fonts.h"

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace {

struct FaceFile {
    const char* name;
    float weight;
};

// The Chinese face is a light one, thickened to stand beside the Latin.
constexpr FaceFile kFaceFiles[] = {{"Latin.otf", 0}, {"Chinese.ttc", 0.01f}};

}  // namespace

std::shared_ptr<Fonts> Fonts::Load(const std::string& folder) {
    auto fonts = std::make_shared<Fonts>();
    for (const FaceFile& file : kFaceFiles) {
        // Guarded file by file, so that a Typeface that throws is left out and the next is still
        // tried.
        RunGuarded([&] { fonts->_faces.push_back(std::make_unique<Typeface>(folder + "/" + file.name, file.weight)); });
    }
    return fonts;
}

Fonts& Fonts::Get() {
    return *Resources::Load<Fonts>("Fonts");
}

Fonts::Fonts() : _atlas(std::make_unique<GlyphAtlas>()) {}

Fonts::~Fonts() = default;

bool Fonts::Has(char32_t character) const {
    return FaceWith(character) != nullptr;
}

// The map does not move its entries as it grows, so the reference stays good while this object
// lives; TextBlock keeps pointers to them. With no face loaded the glyph is blank and has no
// advance.
const Glyph& Fonts::GlyphFor(char32_t character) {
    const auto [entry, isNew] = _glyphs.try_emplace(character);
    if (isNew && !_faces.empty()) {
        const Typeface& face = Has(character) ? *FaceWith(character) : *_faces.front();
        entry->second = Glyph(face, face.GlyphIndex(character), *_atlas);
    }
    return entry->second;
}

const Typeface* Fonts::FaceWith(char32_t character) const {
    for (const auto& face : _faces) {
        if (face->GlyphIndex(character) != 0) return face.get();
    }
    return nullptr;
}
