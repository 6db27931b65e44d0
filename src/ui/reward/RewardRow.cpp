/*
 * Lays out copies of the model child "Cell" side by side around the middle of the row. Show clears
 * the old copies and places a new one for each reward. Parse turns reward text into the list that
 * Show takes.
 */
#include "ui/reward/RewardRow.h"

#include "engine/core/Strings.h"
#include "engine/object/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/LabelBase.h"
#include "gamedata/tables/StoreManager.h"
#include "ui/widgets/UIUtils.h"

namespace lorimel {

void RewardRow::Show(const RewardList& rewards)
{
    constexpr float kPitchPerWidth = 1.2f;

    // The exchange leaves cells_ empty before new cells are made, since its size serves as their
    // index below.
    for (const Handle<SceneObject>& cell : std::exchange(cells_, {})) {
        if (cell)
            cell->SetActive(false);
        Destroy(cell);
    }

    const Handle<SceneObject> model = Child("Cell");
    const float count = static_cast<float>(rewards.size());
    const float pitch = RectTransform::Of(*model).Width() * kPitchPerWidth;
    // Cells 100 wide have a pitch of 120. In a row 480 wide, five of them need 600, so the scale
    // is 0.8 and they stand at -192, -96, 0, 96 and 192. The 1 in std::max keeps an empty list
    // from dividing by zero.
    const float scale = std::min(1.0f, RectTransform::Of(Owner()).Width() / (pitch * std::max(count, 1.0f)));
    for (const AddGoodData& reward : rewards) {
        const float place = static_cast<float>(cells_.size()) - (count - 1) / 2;
        const Handle<SceneObject> cell = cells_.emplace_back(Instantiate(model, OwnerHandle()));
        cell->SetName(EnumName(reward.type));
        cell->SetLocalScale(scale);
        RectTransform::Of(*cell).SetAnchoredPosition({place * pitch * scale, 0});
        cell->Require<Image>("Icon")->SetSprite(StoreManager::Instance().GetResourceIcon(reward.type));
        cell->Require<LabelBase>("Count")->SetText(UIUtils::FormatReward(reward.type, reward.addValue));
        cell->SetActive(true);
    }
}

RewardList RewardRow::Parse(std::string_view rewardString, AubrellPos pos)
{
    RewardList rewards;
    // Of "1001,300;x,5;3001" just the first pair survives: x is not a number, and the last part
    // has one field.
    for (const std::string& pair : Split(rewardString, ';')) {
        const std::vector<std::string> fields = Split(pair, ',');
        if (fields.size() != 2)
            continue;
        const std::optional<int> goods = ParseNumber<int>(fields[0]);
        const std::optional<int> amount = ParseNumber<int>(fields[1]);
        if (goods && amount)
            rewards.push_back(AddGoodData::Of(GoodId{*goods}, *amount, pos));
    }
    return rewards;
}

} // namespace lorimel
