#include "match/pieces/obstacles/big/SodaBottle.h"

#include "match/board/Slot.h"
#include "match/board/kit/Chance.h"
#include "match/board/level/LevelDesign.h"
#include "match/pieces/color/PieceColors.h"
#include "match/pieces/reactions/AdjacentMatch.h"
#include "match/session/SessionInfo.h"

#include <map>

namespace lorimel {

namespace {

constexpr MatchCue kBottleLifts = MatchCue::Named("SodaBottle.BottleLifts");

/// The colours from left to right, by the number of bottles.
const std::map<int, std::vector<int>> kBottleOrders{{4, {3, 0, 1, 2}}, {5, {3, 1, 0, 2, 4}}, {6, {5, 3, 1, 0, 2, 4}}};

} // namespace

SodaBottle::SodaBottle() : ShelfBlock(kBottleLifts) {}

void SodaBottle::Initialize()
{
    ShelfBlock::Initialize();
    ListenForAdjacentMatches(*this, WhenCaged::Listen,
                             [this](ISlotContent& matched) { OnAdjacentMatch(PieceColor(matched)); });
}

void SodaBottle::OnSetup(const Handle<Slot>& cell)
{
    ShelfBlock::OnSetup(cell);
    layer_ = std::clamp(SessionInfo::current->Design().colorCount, 1, GetLayerCount());
    layerColors_.assign(kPhysicalColors.begin(), kPhysicalColors.begin() + layer_);
}

void SodaBottle::OnSetupByContentInfo(const Handle<Slot>& cell, const SlotContent& info)
{
    ShelfBlock::OnSetupByContentInfo(cell, info);
    LayOut(kBottleOrders.contains(layer_) ? kBottleOrders.at(layer_) : std::span<const int>{});
}

void SodaBottle::OnAdjacentMatch(ItemColor matched)
{
    if (hits_.HasSeen() || std::ranges::count(layerColors_, matched) == 0)
        return;
    matchedColor_ = matched;
    slot->HitAndScore();
    matchedColor_ = ItemColor::Unknown;
    // The move's match is spent even if a cage took the hit.
    hits_.Admit();
}

int SodaBottle::Hit(HitReason reason, const Handle<ILiveContent>& from, bool)
{
    if (layerColors_.empty() || (from && !IsBlast(reason)) || !hits_.Admit(from))
        return 0;
    drawn_ = IsUnknown(matchedColor_);
    const ItemColor color = drawn_ ? GetRandom(layerColors_) : matchedColor_;
    std::erase(layerColors_, color);
    return Take(static_cast<int>(color), color, reason);
}

void SodaBottle::OnChangeLayer(int layer)
{
    // A bottle taken by a blast or a booster is drawn only after its lift has begun: that lift, with its sound,
    // rises empty in the middle of the anchor cell, and the drawn bottle gets a lift of its own.
    if (std::exchange(drawn_, false))
        ShowLift();
    ShelfBlock::OnChangeLayer(layer);
}

} // namespace lorimel
