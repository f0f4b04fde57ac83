#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

class Material;
using MaterialPtr = std::shared_ptr<Material>;

enum class Blend { Alpha, Additive };

using ShaderValue = std::variant<float, Color, TexturePtr>;
using ShaderValues = std::map<std::string, ShaderValue, std::less<>>;

// A way of painting meshes, with the properties that it reads and their defaults.
struct Shader {
    enum class Kind { Toy, Unlit, Ghost };

    // "Toy", "Unlit" or "GhostShader"; null for any other name.
    static const Shader* Find(std::string_view name);

    std::string_view name;
    Kind kind;
    ShaderValues defaults;
};

// A shader and the values of its properties. Values outlast a change of shader. Copy a material to alter it for one
// user alone.
class Material {
public:
    Material();

    // For Resources::Load, with a path such as "Materials/ClothBlue".
    static MaterialPtr Load(const std::string& path);

    // What a mesh without a material is painted with.
    static const MaterialPtr& Default();

    const Shader& shader() const { return *_shader; }
    void SetShader(const Shader* shader);

    // Whether the shader reads the property.
    bool HasProperty(std::string_view name) const { return _shader->defaults.contains(name); }

    // A property that was never set has its shader's default, or else is zero, clear or null.
    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    TexturePtr GetTexture(std::string_view name) const;

    void SetFloat(std::string_view name, float value) { _values[std::string(name)] = value; }
    void SetColor(std::string_view name, Color value) { _values[std::string(name)] = value; }
    void SetTexture(std::string_view name, TexturePtr value) { _values[std::string(name)] = std::move(value); }

    // Whether what lies behind shows through; such meshes cast no shadow and have no outline.
    bool IsSeeThrough() const;

    bool transparent = false;  // heeds the opacity of its vertices
    Blend blend = Blend::Alpha;

private:
    template <class T>
    T Get(std::string_view name, T otherwise) const;

    const Shader* _shader;
    ShaderValues _values;
};
