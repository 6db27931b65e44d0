/*
 * Listens for matches beside it, passes only those of its own colour on to its cell as hits, and
 * shows the loss of the last layers with effects named after that colour.
 */
#include "match/pieces/obstacles/boxes/ColorBox.h"

#include "match/board/Slot.h"
#include "match/board/level/SlotContent.h"
#include "match/pieces/color/PieceColors.h"
#include "match/pieces/color/SetSpriteColor.h"
#include "match/pieces/effects/Burst.h"
#include "match/pieces/reactions/AdjacentMatch.h"

namespace lorimel {

namespace {

constexpr MatchCue kBreaks = MatchCue::Named("ColorBox.Breaks");
constexpr MatchCue kSplinters = MatchCue::Named("ColorBox.Splinters");
constexpr float kBurstSeconds = 1.25f;

} // namespace

void ColorBox::Initialize()
{
    IBlock::Initialize();
    // This paint stays on a box that gets no colour from the level's content, and it is Blue by
    // default.
    SetSpriteColor::PaintTree(Owner(), color_);
    ListenForAdjacentMatches(*this, WhenCaged::Ignore, [this](ISlotContent& matched) {
        if (PieceColor(matched) == color_)
            slot->HitAndScore();
    });
}

void ColorBox::OnSetupByContentInfo(const Handle<Slot>& cell, const SlotContent& info)
{
    Peelable::OnSetupByContentInfo(cell, info);
    color_ = SettledColor(info["color"].ItemColor);
    SetSpriteColor::PaintTree(Owner(), color_);
}

void ColorBox::OnChangeLayer(int layer)
{
    PlayClip("LayerDown");
    ShowLayer(layer);
    if (layer == 0) {
        ShowBurst(kBreaks, slot, kBurstSeconds, ColorName(color_));
    } else if (layer == 1) {
        // With one layer left, the sound is that of the splinters, but the picture comes from the
        // break's cue, under the colour's name with a 2 added. With two or more left there is
        // neither, just the clip and the new layer.
        kSplinters.PlaySound();
        ShowEffect(kBreaks, slot, kBurstSeconds, ColorName(color_) + "2");
    }
}

std::string ColorBox::GetGoalIconName(const std::string& name) const
{
    return name + ColorName(color_);
}

} // namespace lorimel
