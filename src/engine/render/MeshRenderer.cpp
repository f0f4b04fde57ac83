/*
 * Hands a mesh and its material to the draw list at the node's world matrix. Draw goes through
 * DrawMesh, which SkinnedMeshRenderer also calls with a mesh it has just bent. The colour setters
 * write through material(), so a tint on one renderer does not show on others that were given the
 * same material.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/shapes/ShapeReader.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Resources.h"

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Extends<Drawable>();
    type.Setter("mesh", &MeshRenderer::SetMesh);
    type.Setter("material", &MeshRenderer::SetMaterial);
    type.Field("castShadows", &MeshRenderer::castShadows);
    type.Field("receiveShadows", &MeshRenderer::receiveShadows);
    type.Setter<Color>("color", [](MeshRenderer& self, Color color) { self.material().SetColor("_Color", color); });
    type.Setter<Color>("emission",
                       [](MeshRenderer& self, Color color) { self.material().SetColor("_Emission", color); });
    type.Content([](const Element& element) { return element.children().empty() ? nullptr : ReadShapes(element); },
                 [](MeshRenderer& self, const MeshPtr& mesh) {
                     if (mesh) self.SetMesh(mesh);
                 });
}

// Null stands for the default material, which keeps `_material` fit to dereference. Colours
// written earlier stay with the material that is replaced.
void MeshRenderer::SetMaterial(MaterialPtr material) {
    _material = material ? std::move(material) : Material::Default();
}

Material& MeshRenderer::material() {
    if (_material.use_count() > 1) _material = std::make_shared<Material>(*_material);
    return *_material;
}

void MeshRenderer::Draw(DrawList& list) {
    DrawMesh(list, _mesh);
}

void MeshRenderer::DrawMesh(DrawList& list, MeshPtr mesh) const {
    list.AddMesh(std::move(mesh), _material, node().worldMatrix(), {castShadows, receiveShadows});
}
