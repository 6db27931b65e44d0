/*
 * Drives the veil's material so that its hole follows the target and shrinks smoothly to its final
 * radius. SetTarget fixes the goal, OnUpdate moves the drawn radius towards it, and TakesHit tests
 * taps against the goal.
 */
#include "home/tasks/guide/TutorialMask.h"

#include "engine/render/Material.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"

namespace lorimel {

namespace {

constexpr float kOpeningScale = 1.3f;
constexpr float kSmoothSeconds = 0.3f;

} // namespace

void TutorialMask::OnCreate()
{
    const Handle<Image> veil = GetComponent<Image>();
    // A copy of its own, so that moving this hole does not change other images that use the same
    // material.
    material_ = veil->GetMaterial()->Clone();
    veil->SetMaterial(material_);
}

void TutorialMask::SetTarget(const Handle<SceneObject>& target, bool blockAllRaycast, float sizeScale, float radius)
{
    const Vec2 size = RectTransform::Of(*target).Size();
    target_ = target;
    blockAllRaycast_ = blockAllRaycast;
    // For a target of 200 by 100 and a scale of 1.2, a negative radius gives 200 / 2 * 1.2 = 120,
    // and the hole opens at 156.
    radius_ = radius >= 0 ? radius : std::max(size.x, size.y) / 2 * sizeScale;
    current_ = sizeScale > 1 ? radius_ * kOpeningScale : radius_;
    Refresh();
}

bool TutorialMask::TakesHit(Vec2 screenPoint, const Camera& camera) const
{
    const Vec2 point = RectTransform::Of(Owner()).ScreenToLocal(screenPoint, camera);
    return blockAllRaycast_ || glm::distance(point, center_) > radius_;
}

void TutorialMask::OnUpdate()
{
    const float next = SmoothDamp(current_, radius_, velocity_, kSmoothSeconds, Time::Delta());
    if (!Approximately(next, current_))
        current_ = next;
    Refresh();
}

void TutorialMask::Refresh()
{
    if (target_)
        center_ = Owner().InverseTransformPoint(RectTransform::Of(*target_).WorldCenter());
    material_->SetVector("_Center", {center_, 0, 0});
    material_->SetFloat("_Radius", current_);
}

} // namespace lorimel
