#pragma once

#include "engine/object/Asset.h"
#include "home/layout/BubbleFDG.h"
#include "ui/wrappers/UISceneObjectWrapper.h"

namespace lorimel {

class Image;

/// A button that floats over a node of the room, with the icon of its kind of furniture.
class UIBubble2 final : public UISceneObjectWrapper, public IFDGNode {
public:
    UIBubble2(int nodeId, const Handle<SceneObject>& view, std::string_view iconKey, std::string_view buttonKey,
              std::function<void()> onClick);

    float Size() const override;
    int GetId() const override { return id_; }
    Vec2 LayoutPosition() const override { return GetPosition(Space::Self); }

    AssetRef<Sprite> GetIconSprite() const;
    const AssetRef<Sprite>& GetDragIconSprite() const { return dragSprite_; }
    const Handle<Button>& GetButton() const { return button_; }

private:
    int id_;
    Handle<Image> img_;
    AssetRef<Sprite> dragSprite_;
    Handle<Button> button_;
};

} // namespace lorimel
