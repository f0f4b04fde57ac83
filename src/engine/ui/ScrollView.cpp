#include "engine/ui/ScrollView.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Measurable.h"

namespace {

// Each is how fast something decays, in 1/s.
constexpr float kGlideFriction = 2;
constexpr float kSpringRate = 14;
constexpr float kVelocityFollowRate = 15;

// Content pulled beyond an end follows by this share at first, and never by more than the viewport's size.
constexpr float kOverpullShare = 0.55f;
// Below this speed, and this near to an end, the content comes to rest.
constexpr float kRestSpeed = 5;
constexpr float kRestDistance = 0.1f;

float Decay(float rate) {
    return std::exp(-rate * Time::realDelta());
}

}  // namespace

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
    type.Field("content", &ScrollView::content);
    type.Field("horizontal", &ScrollView::horizontal);
    type.Field("vertical", &ScrollView::vertical);
    type.Field("inertia", &ScrollView::inertia);
}

Node& ScrollView::viewport() const {
    return *content->parent();
}

void ScrollView::OnPrepareDrag(const PointerEvent&) {
    _velocity = Vec2(0);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!content) return;
    _isDragged = true;
    _lastPosition = ContentPosition();
    // From before this event's movement, so that a swipe reported in one step moves the content all the way.
    _grip = _lastPosition - Vec2(viewport().ToLocal({event.position - event.delta, 0}));
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_isDragged || !content) return;
    const Vec2 wanted = Vec2(viewport().ToLocal({event.position, 0})) + _grip;
    const Vec2 allowed = WithinEnds(wanted);
    const Vec2 overpull = (wanted - allowed) * kOverpullShare;
    MoveContent(allowed + overpull / (1.0f + glm::abs(overpull) / glm::max(viewport().size(), Vec2(1))));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _isDragged = false;
}

void ScrollView::OnScroll(const PointerEvent& event) {
    if (content) MoveContent(WithinEnds(ContentPosition() + event.delta));
}

void ScrollView::OnDisable() {
    _isDragged = false;
    _velocity = Vec2(0);
}

void ScrollView::OnLateUpdate() {
    if (!content || Time::realDelta() <= 0) return;
    Vec2 position = ContentPosition();
    if (_isDragged) {
        const Vec2 latest = (position - std::exchange(_lastPosition, position)) / Time::realDelta();
        if (inertia) _velocity = Lerp(latest, _velocity, Decay(kVelocityFollowRate));
        return;
    }

    position += _velocity * Time::realDelta();
    const Vec2 allowed = WithinEnds(position);
    for (const LayoutAxis axis : {kHorizontal, kVertical}) {
        const float beyond = position[axis] - allowed[axis];
        _velocity[axis] *= Decay(beyond == 0 ? kGlideFriction : 2 * kSpringRate);
        if (std::abs(_velocity[axis]) < kRestSpeed) _velocity[axis] = 0;
        position[axis] = allowed[axis] + (std::abs(beyond) < kRestDistance ? 0 : beyond * Decay(kSpringRate));
    }
    MoveContent(position);
}

Vec2 ScrollView::ContentPosition() const {
    return content->localPosition();
}

void ScrollView::MoveContent(Vec2 position) {
    const Vec2 step = (position - ContentPosition()) * Freedom();
    if (step != Vec2(0)) content->SetAnchoredPosition(Vec2(content->anchoredPosition()) + step);
}

Vec2 ScrollView::WithinEnds(Vec2 position) const {
    const Rect view = viewport().rect();
    // Content smaller than the viewport counts as that large, grown about its pivot.
    const Vec2 size = glm::max(content->size() * Vec2(content->localScale()), view.size());
    const Vec2 highest = view.min + content->pivot() * size;
    return glm::clamp(position, highest - (size - view.size()), highest);
}
