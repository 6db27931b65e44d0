#pragma once

#include "engine/core/Color.h"
#include "gamedata/inventory/ItemData.h"
#include "ui/wrappers/UISceneObjectWrapper.h"

namespace lorimel {

class Image;

/// Shows an amount of goods, such as a price.
class UIItemData final : public UISceneObjectWrapper {
public:
    /// "5", "+5" and "x5".
    enum class ValueTextFormat { OnlyNumber, PlusNumber, MultiNumber };

    /// A part whose path is empty is left out.
    UIItemData(const Handle<SceneObject>& view, std::string_view iconPath, std::string_view valuePath);

    /// With `redIfLack`, an amount that the player does not have is red.
    void SetData(const ItemData& itemData, ValueTextFormat format, bool isBigIcon, bool redIfLack);

    const ItemData& GetItemData() const { return itemData_; }
    const Handle<Image>& GetImage() const { return imgIcon_; }
    const Handle<LabelBase>& GetTextValue() const { return txtValue_; }

private:
    ItemData itemData_;
    Handle<Image> imgIcon_;
    Handle<LabelBase> txtValue_;
    Color defaultTextColor_;
};

} // namespace lorimel
