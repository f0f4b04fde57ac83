/*
 * Sends a ball along a spline and ties its arrival to the range event it inherits. The
 * InitCurveLine that takes two points moves the route's ends to them, starts the ball at the
 * first, and gives the base class the straight distance it needs to measure progress. A trigger at
 * the end of the route then reports the arrival and retires the ball.
 */
#include "game/skills/CurveBall.h"

#include "engine/motion/Spline.h"
#include "engine/motion/SplineFollower.h"
#include "engine/scene/Node.h"

namespace {

constexpr float kLifeAfterRoute = 1;

}  // namespace

void CurveBall::OnWake() {
    _splineFollower = node().Get<SplineFollower>();
}

void CurveBall::InitOutLook(const std::string& modelName, const std::string& trailName) {
    for (const std::string& name : {modelName, trailName}) {
        // An empty name is never searched for, and a name that matches no node is passed over.
        if (const Ref<Node> part = name.empty() ? nullptr : node().FindBelow(name)) part->SetActive(true);
    }
}

void CurveBall::InitCurveLine(Vec3 startPoint, Vec3 endPoint, Spline& spline) {
    spline.SetPoint(0, startPoint);
    spline.SetPoint(spline.pointCount() - 1, endPoint);
    _splineFollower->SetSpline(spline);
    // MeasureProgress divides by this, and leaves its last result unchanged while it is 0.
    targetDistance = glm::distance(startPoint, endPoint);
    node().SetPosition(startPoint);

    const auto arrive = [this] {
        // A long frame, or an opponent who was knocked aside, can leave the ball short of its range.
        EnterEnemyRange();
        node().SetActive(false);
        node().Destroy(kLifeAfterRoute);
    };
    AddPositionTrigger(arrive, 1);
}

void CurveBall::InitCurveLine(Spline& spline, bool inverse) {
    if (inverse) {
        const int last = spline.pointCount() - 1;
        const Vec3 start = spline.point(0);
        spline.SetPoint(0, spline.point(last));
        spline.SetPoint(last, start);
    }
    _splineFollower->SetSpline(spline);
}

void CurveBall::AddPositionTrigger(ED_Void cb, float positionPercent) {
    _splineFollower->AddTrigger(positionPercent, std::move(cb));
}

float CurveBall::routeTime() const {
    return _splineFollower->duration();
}

void CurveBall::SetRouteTime(float seconds) {
    _splineFollower->SetDuration(seconds);
}
