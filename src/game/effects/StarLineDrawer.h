#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Template;

// At its start, joins the numbered nodes below it ("star1", "star2") with line sprites, each to the next number.
class StarLineDrawer final : public Component {
public:
    static void Describe(TypeBuilder<StarLineDrawer>& type);

    std::shared_ptr<Template> lineSprite;

    void DrawLine();
    // The turn that lays an upright line through both points.
    static float TanAngle(Vec2 from, Vec2 to);

private:
    void OnStart() override { DrawLine(); }
};
