#pragma once

#include <string>

#include "engine/core/Math.h"
#include "game/skills/SkillBall.h"

class Spline;
class SplineFollower;

// A ball of a volley on its curved route.
class CurveBall final : public SkillBall {
public:
    // Shows the children of these names.
    void InitOutLook(const std::string& modelName, const std::string& trailName);
    // Pins the route's ends, which moves the route for every ball on it, and sets off.
    void InitCurveLine(Vec3 startPoint, Vec3 endPoint, Spline& spline);
    // With `inverse`, the route's two ends change places.
    void InitCurveLine(Spline& spline, bool inverse);
    void AddPositionTrigger(ED_Void cb, float positionPercent);

    // Seconds for the whole route.
    float routeTime() const;
    void SetRouteTime(float seconds);

private:
    void OnWake() override;

    Ref<SplineFollower> _splineFollower;
};
