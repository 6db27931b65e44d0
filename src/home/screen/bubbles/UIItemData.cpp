/*
 * Shows an item's icon and its count as text, turning the text red on request when the player owns
 * too few.
 */
#include "home/screen/bubbles/UIItemData.h"

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/LabelBase.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/inventory/UserData.h"
#include "ui/widgets/UIUtils.h"

namespace lorimel {

namespace {

const Color kLackColor = Color::FromHex(0xFF0000);
// Indexed by ValueTextFormat, so the order must match the enum: MultiNumber is 2 and gives "x".
constexpr const char* kPrefixOfFormat[] = {"", "+", "x"};

} // namespace

UIItemData::UIItemData(const Handle<SceneObject>& view, std::string_view iconPath, std::string_view valuePath)
    : UISceneObjectWrapper(view)
{
    if (!iconPath.empty())
        imgIcon_ = Child<Image>(iconPath);
    if (!valuePath.empty()) {
        txtValue_ = LabelAt(valuePath);
        // Read before SetData can change it, so that a red amount can return to its normal colour
        // later.
        defaultTextColor_ = txtValue_->GetColor();
    }
}

void UIItemData::SetData(const ItemData& itemData, ValueTextFormat format, bool isBigIcon, bool redIfLack)
{
    itemData_ = itemData;
    UIUtils::SetImage(imgIcon_, UserData::GetResourceIcon(itemData.id, isBigIcon));
    if (!txtValue_)
        return;
    // Owning exactly the amount is enough: for a count of 5, owning 4 shows red and owning 5 does
    // not.
    const bool lacking = redIfLack && MUserInfoManager::Instance().GetGoodsCount(itemData.id) < itemData.count;
    txtValue_->SetText(kPrefixOfFormat[static_cast<int>(format)] + std::to_string(itemData.count));
    txtValue_->SetColor(lacking ? kLackColor : defaultTextColor_);
}

} // namespace lorimel
