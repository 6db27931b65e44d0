#include "drive/Probe.h"

#include "drive/ObjectSearch.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/LabelBase.h"
#include "engine/ui/widgets/Control.h"
#include "engine/ui/widgets/InputField.h"

namespace lorimel::drive {
namespace {

bool IsOnScreen(Vec2 point)
{
    return point.x >= 0 && point.y >= 0 && point.x <= Screen::Size().x && point.y <= Screen::Size().y;
}

std::string Obstacle(Vec2 point)
{
    if (!IsOnScreen(point))
        return "is off the screen";
    const Handle<SceneObject> cover = EventSystem::TapAt(point).hit;
    return cover ? "is covered by " + cover->Path() : "";
}

Aim AimAtWidget(const SceneObject& object, Vec2 middle)
{
    if (const std::optional<Vec2> point = EventSystem::FindTapPoint(object); point && IsOnScreen(*point))
        return {*point, EventSystem::TapAt(*point).interactable ? "" : "is disabled"};
    const std::string obstacle = Obstacle(middle);
    return {middle, obstacle.empty() ? "is hidden or takes no taps" : obstacle};
}

} // namespace

Aim AimAt(const SceneObject& object)
{
    if (const std::optional<Vec2> middle = EventSystem::ScreenPointOf(object))
        return AimAtWidget(object, *middle);

    const Handle<BoxCollider> collider = object.GetComponentInChildren<BoxCollider>();
    const Vec3 place = collider ? collider->WorldBounds().Center() : object.Position();
    for (const Handle<Camera>& camera : Camera::All()) {
        if (!camera->TargetTexture() && camera->CullingMask().Contains(object.Layer())) {
            const Vec2 point = camera->WorldToScreenPoint(place);
            return {point, Obstacle(point)};
        }
    }
    return {{}, "is seen by no camera"};
}

std::optional<std::string> TextOf(const SceneObject& object)
{
    if (const Handle<InputField> field = object.GetComponent<InputField>())
        return field->Text();
    if (const Handle<LabelBase> label = object.GetComponent<LabelBase>(); label && label->Enabled())
        return label->Text();
    return std::nullopt;
}

bool IsControl(const SceneObject& object)
{
    return object.GetComponent<Control>() || object.GetComponent<IPointerClickHandler>();
}

std::string WhyAbsent(const std::string& path)
{
    const std::vector<Handle<SceneObject>> hidden = FindObjects(path, Search::IncludeInactive);
    return hidden.empty() ? "nothing has that path" : hidden.front()->Path() + " is switched off";
}

} // namespace lorimel::drive
