#pragma once

#include "engine/scene/Node.h"

// Looks along its node's forward axis. The picture always has the shape of a phone held upright.
class Camera final : public Component {
public:
    static constexpr float kAspect = 9.0f / 16.0f;

    static void Describe(TypeBuilder<Camera>& type);

    // The one that the screen shows: of those that run, the first to have been enabled. There may be none.
    static Ref<Camera> Main();

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    // In the viewport, x and y run from 0 at the lower left to 1; z is the distance ahead, negative behind the camera.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    // The same, with x and y in pixels of the screen.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;

    float fieldOfView = 60;  // from the bottom of the picture to its top
    float nearClip = 0.3f;
    float farClip = 300;
    LayerMask cullingMask = kEveryLayer;
    Color skyTop{0.43f, 0.78f, 1};
    Color skyHorizon{1, 0.95f, 0.79f};
    float skyBlendAngle = 14;  // above the horizon, where the sky has become `skyTop`

private:
    void OnEnable() override;
    void OnDisable() override;

    // Half the size of the picture, one unit ahead.
    Vec2 HalfExtent() const;
};
