#include "engine/ui/events/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/PointerTracker.h"
#include "engine/ui/widgets/Control.h"

namespace lorimel {

namespace {

struct Events {
    PointerTracker pointer;
    Handle<SceneObject> selected;
    bool enabled = true;
    /// Unscaled seconds that taps are still swallowed for.
    double swallowing = 0;
};

/// Seconds of the longest frame that a hold of taps counts in full.
constexpr double kLongestCountedFrame = 0.1;

/// Across a rectangle, from the middle outwards.
constexpr std::array kTapFractions{0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

std::optional<Vec2> OnScreen(const SceneObject& object, Vec2 fraction)
{
    const Handle<RectTransform> rect = object.GetComponent<RectTransform>();
    const Handle<Canvas> canvas = object.GetComponentInParent<Canvas>();
    const Handle<Camera> camera = canvas ? canvas->WorldCamera() : nullptr;
    if (!rect || !camera)
        return std::nullopt;
    return camera->WorldToScreenPoint(object.TransformPoint({rect->GetRect().Min() + rect->Size() * fraction, 0}));
}

bool Reaches(const EventSystem::Tap& tap, const SceneObject& object)
{
    if (tap.hit && tap.hit->IsWithin(object))
        return true;
    // A caption is reached through its button, but a button never through another.
    return tap.receiver && object.IsWithin(*tap.receiver) && !FindEnabled<IPointerClickHandler>(object);
}

} // namespace

void EventSystem::Update()
{
    Events& events = Immortal<Events>();
    // A frame that stalls, as the one that loads a window just opened does, counts as a short one: the hold lasts for
    // as long as the screen is seen, not as long as it took to draw it.
    events.swallowing =
        std::max(events.swallowing - std::min<double>(Time::UnscaledDelta(), kLongestCountedFrame), 0.0);
    if (!SwallowsTaps())
        events.pointer.Update();
    else
        events.pointer.Cancel();
}

bool EventSystem::IsPointerOverUi()
{
    return IsOverUi(Input::PointerPosition());
}

EventSystem::Tap EventSystem::TapAt(Vec2 screenPoint)
{
    const std::vector<UiHit> hits = HitTest(screenPoint);
    if (hits.empty())
        return {};
    const Handle<SceneObject> receiver = PointerTracker::PressTargetOf(hits.front().object);
    const Control* control = receiver ? FindEnabled<Control>(*receiver) : nullptr;
    return {hits.front().object, receiver, !SwallowsTaps() && (!control || control->IsUsable())};
}

std::optional<Vec2> EventSystem::ScreenPointOf(const SceneObject& object)
{
    return OnScreen(object, Vec2{0.5f});
}

std::optional<Vec2> EventSystem::FindTapPoint(const SceneObject& object)
{
    if (!object.ActiveInHierarchy())
        return std::nullopt;
    for (const float y : kTapFractions) {
        for (const float x : kTapFractions) {
            const std::optional<Vec2> point = OnScreen(object, {x, y});
            if (point && Reaches(TapAt(*point), object))
                return point;
        }
    }
    return std::nullopt;
}

Handle<SceneObject> EventSystem::Selected()
{
    return Immortal<Events>().selected;
}

void EventSystem::Select(Handle<SceneObject> object)
{
    Immortal<Events>().selected = std::move(object);
}

bool EventSystem::Enabled()
{
    return Immortal<Events>().enabled;
}

void EventSystem::SetEnabled(bool enabled)
{
    Immortal<Events>().enabled = enabled;
}

void EventSystem::SwallowTaps(double seconds)
{
    double& swallowing = Immortal<Events>().swallowing;
    swallowing = std::max(swallowing, seconds);
}

void EventSystem::StopSwallowingTaps()
{
    Immortal<Events>().swallowing = 0;
}

bool EventSystem::SwallowsTaps()
{
    const Events& events = Immortal<Events>();
    return !events.enabled || events.swallowing > 0;
}

} // namespace lorimel
