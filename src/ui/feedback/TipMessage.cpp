/*
 * Restarts a tip with a new text, and places a bubble around its arrow. For a bubble, SetArrow
 * comes before KeepOnScreen, which corrects the position that SetArrow has set.
 */
#include "ui/feedback/TipMessage.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/LabelBase.h"
#include "ui/window/UIRoot.h"

namespace lorimel {

void TipMessage::setTip(std::string_view tips)
{
    Owner().SetActive(false);
    // The object has just been switched off, so the search must include inactive ones.
    Owner().GetComponentInChildren<LabelBase>(Search::IncludeInactive)->SetText(tips);
    Owner().SetActive(true);
    PlayAnimation("Show");
}

void CustomMessage::SetArrow(TipArrow side)
{
    struct Pose {
        float degrees;
        Vec2 position;
    };
    static constexpr Pose kPoses[] = {{0, {0, -32}}, {-90, {-95, 0}}, {90, {95, 0}}, {180, {0, 32}}};

    const std::size_t index = static_cast<std::size_t>(side);
    const Pose& pose = kPoses[index < std::size(kPoses) ? index : 0];
    const Handle<SceneObject> arrow = Child("CornerImage");
    arrow->SetLocalEuler({0, 0, pose.degrees});
    arrow->SetLocalPosition({pose.position, 0});

    // The bubble is larger than the frame of the arrow's four places, and grows away from the arrow.
    RectTransform& bubble = RectTransform::Of(*Child("Bubble"));
    // For Left, at (-95, 0), the pivot becomes (0, 0.5): the bubble's left edge stays at -95 and
    // it widens to the right.
    bubble.SetPivot(Vec2{0.5f} + glm::sign(pose.position) / 2.0f);
    bubble.SetAnchoredPosition(pose.position);
}

void CustomMessage::KeepOnScreen()
{
    constexpr float kMargin = 8;
    RectTransform& bubble = RectTransform::Of(*Child("Bubble"));
    // On a canvas 1000 wide, a bubble of 300 gets a limit of 342, so a centre at 400 moves back by
    // 58. A bubble too wide to fit is centred.
    const float limit = std::max((UIRoot::Instance().CanvasSize().x - bubble.Width()) / 2 - kMargin, 0.0f);
    const float centre = Owner().LocalPosition().x + bubble.AnchoredPosition().x + bubble.GetRect().Center().x;
    bubble.SetAnchoredPosition(bubble.AnchoredPosition() + Vec2{std::clamp(centre, -limit, limit) - centre, 0});
}

} // namespace lorimel
