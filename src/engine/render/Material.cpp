/*
 * Holds the table of shaders and the materials that point into it. A property is looked up among
 * the material's own values first and then among its shader's defaults, which also decide what is
 * read from a material's file.
 */
#include "engine/render/Material.h"

#include <array>

#include "engine/scene/Resources.h"

namespace {

constexpr Color kInk{0.078f, 0.129f, 0.239f};

// Built once and kept, so the pointers that materials hold into it stay valid. The first entry is
// what a new material starts with.
const std::array<Shader, 3>& Shaders() {
    static const std::array<Shader, 3> shaders{{
        {"Toy",
         Shader::Kind::Toy,
         {{"_Color", kWhite},
          {"_Emission", kBlack},
          {"_Cloth", kWhite},
          {"_Rim", 0.3f},
          {"_Outline", 0.012f},
          {"_OutlineColor", kInk}}},
        {"Unlit", Shader::Kind::Unlit, {{"_Color", kWhite}, {"_Emission", kBlack}}},
        {"GhostShader",
         Shader::Kind::Ghost,
         {{"_IsPlay", 1.0f}, {"_MainTex", TexturePtr()}, {"_MainTexColor", kWhite}, {"_MainTexMultiply", 1.0f}}},
    }};
    return shaders;
}

}  // namespace

const Shader* Shader::Find(std::string_view name) {
    const auto found = std::ranges::find(Shaders(), name, &Shader::name);
    return found == Shaders().end() ? nullptr : &*found;
}

Material::Material() : _shader(&Shaders().front()) {}

MaterialPtr Material::Load(const std::string& path) {
    const Element element = Resources::ReadXml(path);
    auto material = std::make_shared<Material>();
    // Must come before the properties, whose names and types are taken from the chosen shader.
    element.Attempt("shader", [&] { material->SetShader(Shader::Find(element.Get<std::string>("shader", "Toy"))); });
    material->transparent = element.Get("transparent", false);
    material->blend = element.GetChoice("blend", {"alpha", "additive"}, Blend::Alpha);
    for (const auto& [name, fallback] : material->shader().defaults) {
        const auto read = [&, &name = name](const auto& value) -> ShaderValue { return element.Get(name, value); };
        // The type held by the default selects how the value is read: a float property is read as
        // a float, a colour as a colour.
        material->_values[name] = std::visit(read, fallback);
    }
    element.RejectUnread();
    return material;
}

const MaterialPtr& Material::Default() {
    // A single shared object: changing it changes each mesh that is drawn without a material.
    static const MaterialPtr material = std::make_shared<Material>();
    return material;
}

void Material::SetShader(const Shader* shader) {
    // Throws before anything is assigned, so the material keeps its earlier shader.
    if (!shader) throw std::invalid_argument("there is no such shader");
    _shader = shader;
}

template <class T>
T Material::Get(std::string_view name, T otherwise) const {
    for (const ShaderValues* values : {&_values, &_shader->defaults}) {
        const auto found = values->find(name);
        // A value of another type is passed over as if unset. A colour stored under "_Rim" leaves
        // GetFloat with the Toy default of 0.3.
        if (found != values->end() && std::holds_alternative<T>(found->second)) return std::get<T>(found->second);
    }
    return otherwise;
}

float Material::GetFloat(std::string_view name) const {
    return Get(name, 0.0f);
}

Color Material::GetColor(std::string_view name) const {
    return Get(name, kClear);
}

TexturePtr Material::GetTexture(std::string_view name) const {
    return Get(name, TexturePtr());
}

bool Material::IsSeeThrough() const {
    return transparent || blend == Blend::Additive || _shader->kind == Shader::Kind::Ghost || GetColor("_Color").a < 1;
}
