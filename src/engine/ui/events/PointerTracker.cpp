/*
 * Turns the state of the pointer into enter, exit, press, drag, click and scroll events. Update
 * refreshes event_ and the hovered object first; Press then fixes the targets that Drag and
 * Release work with until the button is up. Those targets are chosen separately, so a press, its
 * click and its drag may belong to different objects.
 */
#include "engine/ui/events/PointerTracker.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/widgets/Control.h"

namespace lorimel {

namespace {

/// How far the pointer must move before a press becomes a drag, in pixels of a screen of the default height.
constexpr float kDragThreshold = 10;

template <class Role>
bool HasRole(const SceneObject& object)
{
    return std::ranges::any_of(object.ComponentView(), [](const Component* component) {
        const auto* control = dynamic_cast<const Control*>(component);
        // A control that is for display only counts as having no role, so the search goes on to
        // its ancestors.
        return component->IsRunning() && dynamic_cast<const Role*>(component) && !(control && control->IsDisplayOnly());
    });
}

template <class... Roles>
Handle<SceneObject> Nearest(Handle<SceneObject> object)
{
    // Any one of the roles ends the search; past the root the result is null.
    while (object && !(HasRole<Roles>(*object) || ...))
        object = object->Parent();
    return object;
}

template <class Role>
void Send(const Handle<SceneObject>& object, void (Role::*handler)(const PointerEvent&), const PointerEvent& event)
{
    if (!object)
        return;
    for (const Handle<Role>& role : object->GetComponents<Role>()) {
        // Tested anew before each call, since an earlier handler may have destroyed or stopped
        // this component.
        if (role && role.template As<Component>()->IsRunning())
            Guard([&] { ((*role).*handler)(event); });
    }
}

} // namespace

Handle<SceneObject> PointerTracker::PressTargetOf(const Handle<SceneObject>& hit)
{
    return Nearest<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(hit);
}

void PointerTracker::Update()
{
    event_.delta = Input::PointerPosition() - event_.position;
    event_.position = Input::PointerPosition();
    event_.scroll = Input::Wheel();
    const bool moved = event_.delta != Vec2{0};
    const bool scrolled = event_.scroll != Vec2{0};
    // Worked out before Press can set held_, so a button pressed and let go within one frame is
    // released in the next.
    const bool released = held_ && !Input::PointerHeld();
    if (!moved && !scrolled && !released && !Input::PointerDown())
        return;

    // Comes first, because the steps below choose their targets from event_.hovered.
    Hover();
    if (Input::PointerDown())
        Press();
    else if (held_ && moved)
        Drag();
    if (released)
        Release();
    if (scrolled)
        Send(Nearest<IScrollHandler>(event_.hovered), &IScrollHandler::OnScroll, event_);
}

void PointerTracker::Cancel()
{
    // Without a click target, Release still sends the pointer up and the end of a drag, but no
    // click.
    clicked_ = nullptr;
    if (held_)
        Release();
}

void PointerTracker::Hover()
{
    const std::vector<UiHit> hits = HitTest(event_.position);
    const UiHit front = hits.empty() ? UiHit{} : hits.front();
    event_.hovered = front.object;
    // During a press the camera stays that of the pressed canvas, even when the pointer passes
    // over another one.
    if (!held_)
        event_.camera = front.camera;

    std::vector<Handle<SceneObject>> under;
    for (Handle<SceneObject> object = front.object; object; object = object->Parent())
        under.push_back(object);
    // Comparing the old and new chains of ancestors spares those in both: going from one button to
    // another in the same panel sends the panel nothing. Exits go out before enters.
    const std::vector<Handle<SceneObject>> before = std::exchange(entered_, under);
    for (const Handle<SceneObject>& object : before) {
        if (std::ranges::find(under, object) == under.end())
            Send(object, &IPointerExitHandler::OnPointerExit, event_);
    }
    for (const Handle<SceneObject>& object : under) {
        if (std::ranges::find(before, object) == before.end())
            Send(object, &IPointerEnterHandler::OnPointerEnter, event_);
    }
}

void PointerTracker::Press()
{
    held_ = true;
    event_.pressPosition = event_.position;
    // Movement up to the press is not part of it.
    event_.delta = {};
    pressed_ = PressTargetOf(event_.hovered);
    clicked_ = Nearest<IPointerClickHandler>(event_.hovered);
    dragged_ = Nearest<IDragHandler>(event_.hovered);
    // A slider inside a tappable panel keeps its taps to itself.
    if (clicked_ != pressed_ && dragged_ == pressed_)
        clicked_ = nullptr;

    // A press on nothing that takes presses clears the selection. It happens before the handlers
    // run, so they already see the new one.
    EventSystem::Select(pressed_);
    Send(pressed_, &IPointerDownHandler::OnPointerDown, event_);
    Send(dragged_, &IDragHandler::OnPotentialDrag, event_);
}

void PointerTracker::Drag()
{
    if (!dragged_ || !event_.camera)
        return;
    if (!event_.dragging) {
        // The threshold grows with the screen: at twice the default height it is 20 pixels. Once
        // dragging has begun, coming back within it changes nothing.
        if (glm::distance(event_.position, event_.pressPosition) <
            kDragThreshold * Screen::Height() / Screen::kDefaultHeight)
            return;
        event_.dragging = true;
        Send(dragged_, &IBeginDragHandler::OnBeginDrag, event_);
        // When a list is dragged by a button inside it, the button gets its pointer up now and
        // loses its click. An object that is both pressed and dragged keeps its press.
        if (pressed_ != dragged_) {
            clicked_ = nullptr;
            Send(std::exchange(pressed_, nullptr), &IPointerUpHandler::OnPointerUp, event_);
        }
    }
    Send(dragged_, &IDragHandler::OnDrag, event_);
}

void PointerTracker::Release()
{
    held_ = false;
    // Decided before OnPointerUp, whose handlers could change the answer. The handlers are
    // compared, not the graphics, so letting go over another part of the same button still clicks.
    const bool clicks = clicked_ && clicked_ == Nearest<IPointerClickHandler>(event_.hovered);
    Send(std::exchange(pressed_, nullptr), &IPointerUpHandler::OnPointerUp, event_);
    if (clicks)
        Send(clicked_, &IPointerClickHandler::OnPointerClick, event_);
    if (event_.dragging)
        Send(dragged_, &IEndDragHandler::OnEndDrag, event_);
    // Cleared last, so that the handlers above can tell a release after a drag from a plain tap.
    event_.dragging = false;
}

} // namespace lorimel
