#pragma once

#include "engine/core/OrderedMap.h"
#include "home/screen/bubbles/UIBubble2.h"
#include "home/screen/bubbles/UIBubbleOperationPanel.h"

namespace lorimel {

/// The home screen's bubbles over the room's nodes, and the panel on which one is confirmed. The game as it stands
/// makes no bubbles; it uses the hidden panel to find a place for the strip of styles.
class BubbleLayer {
public:
    explicit BubbleLayer(const Handle<SceneObject>& screen);

    /// Over a node of the loaded room. At the next update all bubbles move clear of each other.
    UIBubble2& AddBubble(int nodeId, std::function<void()> onClick);
    void ShowBubble(int nodeId, bool show);
    void ShowAllBubbles(bool show);
    void ClearBubbles();
    void Update();

    void OpenBubbleOperationPanel(const AssetRef<Sprite>& sprite, const SceneObject& bubble, const ItemData& costItem,
                                  std::string_view name, std::function<void(bool)> onConfirm);

    /// Moves the panel, shown or not, to a point in canvas units from the bottom left of the screen.
    void SetOpenBubbleOperationPanelPos(Vec2 targetPos);
    void HidePanel() { panel_.SetActive(false); }
    bool IsShowGuide() const { return panel_.IsShowGuide(); }

    /// Where the panel's information stands: near its spot, but clear of it.
    Vec3 MarkPosition() const { return panel_.InfoPosition(); }

    void ShowDragBubbleSuccessEffect(Vec3 worldPos, bool show);

private:
    void PlacePanel(Vec3 worldPos);

    Handle<SceneObject> screenOrigin_;
    Handle<SceneObject> bubbleTemplate_;
    Handle<SceneObject> dragEffect_;
    UIBubbleOperationPanel panel_;
    OrderedMap<int, std::unique_ptr<UIBubble2>> uiBubbles_;
    bool needSimulateBubblePos_ = false;
};

} // namespace lorimel
