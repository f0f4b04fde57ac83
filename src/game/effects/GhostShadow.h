#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

class Material;
class Mesh;

// A trail of fading images of all the meshes below its node, which it draws itself.
class GhostShadow final : public Component {
public:
    static void Describe(TypeBuilder<GhostShadow>& type);

    bool IncludeMeshFilter = true;  // rigid meshes as well as skinned ones
    std::shared_ptr<Material> EffectMaterial;
    float Duration = 5, Interval = 0.2f, FadeoutTime = 1;

    void Play();

private:
    struct GhostImange {
        std::shared_ptr<const Mesh> mesh;
        std::shared_ptr<Material> material;
        float duration, time;
    };

    void OnLateUpdate() override;

    Routine LeaveImages();
    void CreateImage();

    float mTime = 0;  // of the trail, still to come
    std::vector<GhostImange> mImageList;
};
