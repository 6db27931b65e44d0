/*
 * Reads its count and colour from the level's data, turns off the cell's gravity while it is
 * there, and redraws the number whenever a layer goes. Its end gives the cell back before the
 * closing clip starts.
 */
#include "match/pieces/obstacles/covers/LockBlock.h"

#include "engine/render/SpriteRenderer.h"
#include "match/board/Slot.h"
#include "match/board/content/ContentAnimator.h"
#include "match/board/level/SlotContent.h"
#include "match/pieces/obstacles/Peelable.h"
#include "match/session/SessionInfo.h"

namespace lorimel {

namespace {

constexpr int kTen = 10;

} // namespace

void LockBlock::OnSetupByContentInfo(const Handle<Slot>& cell, const SlotContent& info)
{
    layer_ = ReadCount(info, "layer", kMostLayers);
    cell->gravity = false;
    Repaint(this, info["color"].ItemColor);
    ShowCounter();
}

void LockBlock::OnChangeLayer(int)
{
    SessionInfo::current->AddScorePoint(1);
    PlayClip("LayerDown");
    ShowCounter();
}

Routine LockBlock::Destroying()
{
    // The chip is free at once, while the lock still falls away.
    if (const Handle<Slot> cell = slot) {
        cell->SetBlock({});
        cell->gravity = true;
    }
    layer_ = 0;
    ShowCounter();
    co_yield animator->PlayAndWait("Destroying");
}

void LockBlock::ShowCounter()
{
    const bool hasTens = layer_ >= kTen;
    tens_->Owner().SetActive(hasTens);
    tens_->SetSprite(digits_.at(layer_ / kTen));
    units_->Owner().SetActive(layer_ > 0);
    units_->SetSprite(digits_.at(layer_ % kTen));
    const Vec3 tensPlace = tens_->Owner().LocalPosition();
    // With 42 left, the units stand at the mirror of the tens' x. With 7, the tens are hidden and
    // the units move to x 0. At 0 both are hidden.
    units_->Owner().SetLocalPosition(Vec3{hasTens ? -tensPlace.x : 0, tensPlace.y, tensPlace.z});
}

} // namespace lorimel
