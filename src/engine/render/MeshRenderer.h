#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

// Shows a rigid mesh at its node.
class MeshRenderer : public Drawable {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    const MeshPtr& mesh() const { return _mesh; }
    void SetMesh(MeshPtr mesh) { _mesh = std::move(mesh); }

    // The material as it was given, which others may use too; never null.
    const MaterialPtr& sharedMaterial() const { return _material; }
    void SetMaterial(MaterialPtr material);
    // The material to write to. While anyone else holds it, this first makes a copy for this renderer alone.
    Material& material();

    // The mesh as it is shown now, in the space of this node.
    virtual MeshPtr Bake() { return _mesh; }

    void Draw(DrawList& list) override;

    bool castShadows = true;
    bool receiveShadows = false;

protected:
    void DrawMesh(DrawList& list, MeshPtr mesh) const;

private:
    MeshPtr _mesh;
    MaterialPtr _material = Material::Default();
};
