/*
 * Lets the player confirm a node by dragging an icon onto a target, with a looping hand as a guide
 * for the first times. The constructor hooks the drag to the panel, SetOffset puts the information
 * on one side of the spot, and OnDragEnd reports the result through OnConfirm. The hand's
 * visibility follows showGuide_, which TryShowGuide sets and HideGuide clears.
 */
#include "home/screen/bubbles/UIBubbleOperationPanel.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/components/MBDrag.h"
#include "home/tasks/guide/GuideSubSystem.h"
#include "ui/window/BoundChildren.h"

namespace lorimel {

namespace {

constexpr char kInfoGroup[] = "BuildTouchInformationGroup";
constexpr char kTarget[] = "TargetFrame/TouPointTargetPoint";
constexpr float kHandSeconds = 2;

// Where the information group stands relative to the panel, and how far its arrow turns to point
// back at the spot: 0 degrees from below, 180 from above.
struct Placement {
    Vec2 info;
    float arrowDegrees;
};

/// In the order of Offset.
constexpr Placement kPlacements[] = {
    {{-215, 220}, 225}, {{0, 250}, 180}, {{215, 220}, 135}, {{-215, -220}, 315}, {{0, -250}, 0}, {{215, -220}, 45},
};

std::string Information(std::string_view part)
{
    return fmt::format("{}/TouchPointOrigin/InformationGroup/{}", kInfoGroup, part);
}

} // namespace

const BoundChildren UIBubbleOperationPanel::kBoundChildren{"UIDecorationMain", "BuildInteractableGoup", {kTarget}};

// A spot in the upper half gets its information underneath. For example, (0.1, 0.7) gives
// BottomRight and (0.3, 0.3) gives Top. A value of exactly 0.5 does not pass either test, so (0.5,
// 0.5) gives Top as well.
UIBubbleOperationPanel::Offset UIBubbleOperationPanel::OffsetFor(Vec2 spot)
{
    constexpr float kLeftEdge = 0.2f;
    const bool below = spot.y > 0.5f;
    if (spot.x < kLeftEdge)
        return below ? Offset::BottomRight : Offset::TopRight;
    if (spot.x > 0.5f)
        return below ? Offset::BottomLeft : Offset::TopLeft;
    return below ? Offset::Bottom : Offset::Top;
}

UIBubbleOperationPanel::UIBubbleOperationPanel(const Handle<SceneObject>& view, const Handle<SceneObject>& screenOrigin)
    : UISceneObjectWrapper(view),
      uiCost_(Child(Information("PriceGroup")), "Icon", "NumberText"),
      guideHand_(Child(kInfoGroup)->Require("TouchPointOrigin/GuidePoint"))
{
    // The callbacks hold `this`, so the panel must stay at its address for as long as the drag
    // component can call them.
    MBDrag& drag = *Child(Information("TouchPointButton/MiddleImage"))->AddComponent<MBDrag>();
    drag.target = Child<RectTransform>(kTarget);
    drag.screenOrigin = screenOrigin;
    drag.onDragEnd = [this](bool dropped) { OnDragEnd(dropped); };
    drag.onEnterExitTarget = [this](bool entered) {
        // The hand gives way while the icon is over the target and comes back if it leaves, as
        // long as a guide is running.
        guideHand_->SetActive(showGuide_ && !entered);
        if (OnEnterExitTarget)
            OnEnterExitTarget(entered);
    };
}

void UIBubbleOperationPanel::SetOffset(Offset offset)
{
    // The enum's value is the index, so Offset and kPlacements must change together: Bottom is 4
    // and gives (0, -250) with 0 degrees.
    const Placement& placement = kPlacements[static_cast<int>(offset)];
    Child(kInfoGroup)->SetLocalPosition({placement.info, 0});
    Child(Information("DirectionImageRotation"))->SetLocalEuler({0, 0, placement.arrowDegrees});
    RestartHand();
}

void UIBubbleOperationPanel::RestartHand()
{
    // The old loop has to end first, or two tweens would move the same hand. The target's position
    // is read once here, which is why each new offset restarts the hand.
    animGuide_.Kill();
    guideHand_->SetLocalPosition(kZero);
    animGuide_ = Tweens::Move(guideHand_, Child(kTarget)->Position(), kHandSeconds).Looped();
}

void UIBubbleOperationPanel::SetInfo(const AssetRef<Sprite>& sprite, const ItemData& costItem, std::string_view name)
{
    uiCost_.SetData(costItem, UIItemData::ValueTextFormat::OnlyNumber, false, true);
    SetText(Information("TitleText"), name);
    SetSprite(Information("TouchPointButton/MiddleImage/IconImage"), sprite);
}

Vec3 UIBubbleOperationPanel::InfoPosition() const
{
    return Child(kInfoGroup)->Position();
}

void UIBubbleOperationPanel::TryShowGuide()
{
    // Takes the first unfinished guide in this order. If both are finished, the guide state stays
    // as it was.
    for (const GuideId guide : {GuideId::FirstCleanDragBubble, GuideId::FirstDragBubble}) {
        if (GuideSubSystem::Instance().IsFinished(guide))
            continue;
        showGuide_ = true;
        currentGuideId_ = guide;
        guideHand_->SetActive(true);
        GuideSubSystem::Instance().SetShowingGuide(guide);
        return;
    }
}

void UIBubbleOperationPanel::HideGuide()
{
    // Without a running guide it does nothing, so no guide is marked as finished that was not
    // shown.
    if (!std::exchange(showGuide_, false))
        return;
    GuideSubSystem::Instance().ClearShowingGuide();
    GuideSubSystem::Instance().SetFinished(currentGuideId_);
    guideHand_->SetActive(false);
}

void UIBubbleOperationPanel::OnDragEnd(bool dropped)
{
    if (dropped) {
        HideGuide();
        SetActive(false);
    }
    guideHand_->SetActive(showGuide_);
    // Calls a copy, so the handler may open the panel again and replace OnConfirm while it is
    // still running.
    if (const auto confirm = OnConfirm)
        confirm(dropped);
}

} // namespace lorimel
