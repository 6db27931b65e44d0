/*
 * Keeps one bubble per node id and places the operation panel beside a spot on the screen.
 * AddBubble puts a bubble right over its node and sets a flag, and the next Update runs one layout
 * for all bubbles and lets them drift to their new places. Both ways of placing the panel end in
 * PlacePanel, which picks the side for its information from where the spot lies on the screen.
 */
#include "home/screen/bubbles/BubbleLayer.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/object/Scene.h"
#include "home/room/Room.h"
#include "home/room/RoomManager.h"
#include "home/room/RoomView.h"
#include "ui/window/UIRoot.h"

namespace lorimel {

namespace {

constexpr float kDriftSeconds = 1;

} // namespace

// The members are set in the order of their declaration, so screenOrigin_ is ready when the
// template and the panel are made from it.
BubbleLayer::BubbleLayer(const Handle<SceneObject>& screen)
    : screenOrigin_(screen->Require("ScreenOrigin")),
      bubbleTemplate_(screenOrigin_->Require("FurniturePointButton")),
      dragEffect_(screen->Require("BubbleDragSuccessEffect")),
      panel_(screen->Require("BuildInteractableGoup"), screenOrigin_)
{
}

UIBubble2& BubbleLayer::AddBubble(int nodeId, std::function<void()> onClick)
{
    // Makes an empty entry for a new id. For a known id the old scene object is destroyed first,
    // as replacing the wrapper alone would drop the layer's hold on it.
    std::unique_ptr<UIBubble2>& bubble = uiBubbles_[nodeId];
    if (bubble)
        Destroy(bubble->GetSceneObject());
    bubble = std::make_unique<UIBubble2>(nodeId, Instantiate(bubbleTemplate_, screenOrigin_), "Icon", ".",
                                         std::move(onClick));

    // Screen pixels divided by the canvas scale give canvas units: 600 pixels at a scale of 2 are
    // 300 units.
    const Vec2 screenPosition = RoomManager::Instance().GetCurrentRoom()->GetRoomNodeScreenPos(nodeId);
    bubble->SetPosition({screenPosition / UIRoot::Instance().GetScreenCanvasScale(), 0}, Space::Self);
    bubble->SetActive(true);
    needSimulateBubblePos_ = true;
    return *bubble;
}

void BubbleLayer::ShowBubble(int nodeId, bool show)
{
    if (const auto bubble = uiBubbles_.Find(nodeId))
        (*bubble)->SetActive(show);
}

void BubbleLayer::ShowAllBubbles(bool show)
{
    for (const auto& [id, bubble] : uiBubbles_)
        bubble->SetActive(show);
}

void BubbleLayer::ClearBubbles()
{
    for (const auto& [id, bubble] : uiBubbles_)
        Destroy(bubble->GetSceneObject());
    uiBubbles_.clear();
}

void BubbleLayer::Update()
{
    // Clears the flag as it reads it, so several bubbles added between two updates share one
    // layout run.
    if (!std::exchange(needSimulateBubblePos_, false))
        return;
    std::vector<const IFDGNode*> nodes;
    for (const auto& [id, bubble] : uiBubbles_)
        nodes.push_back(bubble.get());
    BubbleFDG::StartSimulatePos(nodes, [this](int id, Vec2 position) {
        const auto bubble = uiBubbles_.Find(id);
        if (!bubble)
            return;
        const Handle<SceneObject>& object = (*bubble)->GetSceneObject();
        // The layout works in two dimensions, so the bubble's own depth is passed on unchanged.
        Tweens::LocalMove(object, {position, object->LocalPosition().z}, kDriftSeconds);
    });
}

void BubbleLayer::OpenBubbleOperationPanel(const AssetRef<Sprite>& sprite, const SceneObject& bubble,
                                           const ItemData& costItem, std::string_view name,
                                           std::function<void(bool)> onConfirm)
{
    panel_.SetActive(true);
    panel_.OnConfirm = std::move(onConfirm);
    PlacePanel(bubble.Position());
    panel_.SetInfo(sprite, costItem, name);
    panel_.TryShowGuide();
}

void BubbleLayer::SetOpenBubbleOperationPanelPos(Vec2 targetPos)
{
    // The first child of the origin is moved to the point, so that its world position can be read
    // back for PlacePanel.
    const Handle<SceneObject> marker = screenOrigin_->Child(0);
    marker->SetLocalPosition({targetPos, 0});
    PlacePanel(marker->Position());
    Vec3 local = panel_.GetPosition(Space::Self);
    local.z = 0;
    panel_.SetPosition(local, Space::Self);
}

void BubbleLayer::PlacePanel(Vec3 worldPos)
{
    const Vec2 onCanvas = screenOrigin_->InverseTransformPoint(worldPos);
    const Vec2 spot = RoomView::Instance().GetNormalizedPosition(onCanvas * UIRoot::Instance().GetScreenCanvasScale());
    // The panel moves before the offset is set, because SetOffset restarts the hand, which reads
    // the target's world position at that moment.
    panel_.SetPosition(worldPos, Space::World);
    panel_.SetOffset(UIBubbleOperationPanel::OffsetFor(spot));
}

void BubbleLayer::ShowDragBubbleSuccessEffect(Vec3 worldPos, bool show)
{
    if (show)
        dragEffect_->SetPosition(worldPos);
    dragEffect_->SetActive(show);
}

} // namespace lorimel
