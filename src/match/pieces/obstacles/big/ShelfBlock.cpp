#include "match/pieces/obstacles/big/ShelfBlock.h"

#include "match/board/Project.h"
#include "match/board/Slot.h"
#include "match/pieces/GuardDestroying.h"
#include "match/pieces/color/PieceColors.h"
#include "match/pieces/effects/Burst.h"

#include <map>

namespace lorimel {

namespace {

struct Row {
    float widthScale;
    std::vector<float> places;
};

/// By the number of things. Fewer stay where the template has them.
const std::map<int, Row> kRows{
    {4, {1, {-0.476f, -0.153f, 0.177f, 0.494f}}},
    {5, {0.86f, {-0.52f, -0.254f, 0.016f, 0.284f, 0.544f}}},
    {6, {0.72f, {-0.543f, -0.32f, -0.096f, 0.134f, 0.357f, 0.566f}}},
};

constexpr Vec3 kLift{0, 0.36f, 0};
/// From the top of a lift, the goal's icon sets off down by the crate's front, a little to the right.
constexpr Vec3 kIconStart{0.2f, -0.66f, 0};
constexpr float kEffectSeconds = 0.55f;
constexpr Seconds kLifting{0.534};
constexpr Seconds kStandsEmpty{0.8};

/// The effect has a child for each colour.
std::string EffectChildOf(ItemColor color)
{
    return color == ItemColor::Orange ? "brown" : ColorName(color);
}

} // namespace

void ShelfBlock::LayOut(std::span<const int> order)
{
    for (int i = 0; i < GetLayerCount(); ++i)
        layerObjects_[i]->SetActive(i < layer_);
    const auto row = kRows.find(layer_);
    if (row == kRows.end())
        return;
    for (int place = 0; place < layer_; ++place) {
        SceneObject& thing = *layerObjects_.at(order.empty() ? place : order[place]);
        thing.SetLocalPosition(Vec3{row->second.places[place], thing.LocalPosition().y, thing.LocalPosition().z});
    }
    // Narrowed are all the things, the hidden ones too, and only where the row says so.
    if (row->second.widthScale != 1) {
        for (const Handle<SceneObject>& thing : layerObjects_)
            thing->SetLocalScale(Vec3{row->second.widthScale, 1, 1});
    }
}

int ShelfBlock::Take(int index, ItemColor color, HitReason reason)
{
    // Noted first, since the goal hears of the last thing a frame before it is lifted.
    taken_ = layerObjects_.at(index);
    takenColor_ = color;
    effectPosition_ = taken_->Position() + kLift;
    return BigBlock::Hit(reason);
}

void ShelfBlock::OnChangeLayer(int layer)
{
    taken_->SetActive(false);
    const Handle<SceneObject> lift = ShowLift();
    if (lift && IsPhysicalColor(takenColor_)) {
        lift->SetPosition(effectPosition_);
        lift->Find(EffectChildOf(takenColor_))->SetActive(true);
    }
    if (layer > 0)
        Project::onSlotContentPrepareToDestroy.Raise(this);
}

Handle<SceneObject> ShelfBlock::ShowLift() const
{
    return ShowBurst(lifts_, slot, kEffectSeconds);
}

Routine ShelfBlock::Destroying()
{
    GuardDestroying([this] { OnChangeLayer(0); });
    co_yield kStandsEmpty;
}

Routine ShelfBlock::PlayEffect(std::function<void(Vec3)> launchIcon)
{
    co_yield kLifting;
    // The thing lifted last, which is not this one when another was taken while this one rose.
    launchIcon(effectPosition_ + kIconStart);
}

std::string ShelfBlock::GetGoalIconName(const std::string& name) const
{
    return IsPhysicalColor(takenColor_) ? name + ColorName(takenColor_) : name;
}

} // namespace lorimel
