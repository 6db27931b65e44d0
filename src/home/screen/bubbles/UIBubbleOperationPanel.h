#pragma once

#include "engine/animation/tween/Tween.h"
#include "home/screen/bubbles/UIItemData.h"
#include "home/tasks/guide/GuideId.h"

namespace lorimel {

class BoundChildren;

/// Shows a node's name and price beside it, and asks the player to drag its icon onto the spot.
class UIBubbleOperationPanel final : public UISceneObjectWrapper {
public:
    /// What it binds by path, for the content check.
    static const BoundChildren kBoundChildren;

    /// On which side of the spot the information stands.
    enum class Offset { TopLeft, Top, TopRight, BottomLeft, Bottom, BottomRight };

    /// The side with the most room, for a spot from (0, 0) to (1, 1) across the screen.
    static Offset OffsetFor(Vec2 spot);

    UIBubbleOperationPanel(const Handle<SceneObject>& view, const Handle<SceneObject>& screenOrigin);

    void SetOffset(Offset offset);
    void SetInfo(const AssetRef<Sprite>& sprite, const ItemData& costItem, std::string_view name);
    Vec3 InfoPosition() const;

    /// Shows the hand, if one of the guides to dragging is still to be done.
    void TryShowGuide();
    void HideGuide();
    bool IsShowGuide() const { return showGuide_ && IsActive(); }

    /// Told at the end of a drag whether the icon was dropped on the spot.
    std::function<void(bool)> OnConfirm;
    std::function<void(bool)> OnEnterExitTarget;

private:
    void OnDragEnd(bool dropped);
    void RestartHand();

    UIItemData uiCost_;
    Handle<SceneObject> guideHand_;
    Tween animGuide_;
    GuideId currentGuideId_ = GuideId::None;
    bool showGuide_ = false;
};

} // namespace lorimel
