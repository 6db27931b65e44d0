/*
 * Runs a chip whose colour changes through the reaction, which asks each such chip on the board
 * for its next colour. NextColor takes it from the level's data, either by a draw or from a list
 * walked with index_, and a routine swaps it in behind an effect. A match beside the chip hits its
 * cell only if the two colours are equal at that moment.
 */
#include "match/pieces/obstacles/falling/DiscolorElement.h"

#include "match/board/Slot.h"
#include "match/board/level/SlotContent.h"
#include "match/pieces/color/PieceColors.h"
#include "match/pieces/color/SetSpriteColor.h"
#include "match/pieces/effects/Burst.h"
#include "match/pieces/reactions/AdjacentMatch.h"
#include "match/session/SessionInfo.h"

namespace lorimel {

namespace {

constexpr MatchCue kChanges = MatchCue::Named("DiscolorElement.Changes");
constexpr MatchCue kLeaves = MatchCue::Named("DiscolorElement.Leaves");
constexpr float kSwirlSeconds = 0.51f;
constexpr float kChangeSeconds = 0.5f;

} // namespace

void DiscolorElement::Initialize()
{
    IChip::Initialize();
    ListenForAdjacentMatches(*this, WhenCaged::Ignore, [this](ISlotContent& matched) {
        if (PieceColor(matched) == color_)
            slot->HitAndScore();
    });
}

void DiscolorElement::OnSetup(const Handle<Slot>&)
{
    Repaint(this, SettledColor(color_));
}

void DiscolorElement::OnSetupByContentInfo(const Handle<Slot>&, const SlotContent& info)
{
    discolorData_ = info["ActiveRandomDiscolor"].discolorExtension;
    ItemColor first = info["ActiveRandomColor"].ItemColor;
    // Taking the first colour from a list also moves index_ on: with red, blue, green the chip
    // starts red and first changes to blue. A colour given by the level leaves index_ at 0.
    if (IsUnknown(first))
        first = NextColor();
    if (!IsUnknown(first))
        Repaint(this, first);
}

std::string DiscolorElement::GetGoalIconName(const std::string& name) const
{
    return IsPhysicalColor(color_) ? name + ColorName(color_) : name;
}

Routine DiscolorElement::Destroying()
{
    SessionInfo::current->AddScorePoint(1);
    kLeaves.PlaySound();
    co_return;
}

bool DiscolorElement::ElementDiscolor()
{
    // A cage that is already being destroyed no longer holds the change back.
    if (!slot || IsDestroying() || (slot->Cage() && !slot->Cage()->IsDestroying()))
        return false;
    const ItemColor next = NextColor();
    if (IsUnknown(next))
        return false;
    // A change still under way is stopped, or its late Repaint would put the older colour over the
    // new one. The new routine also brings back the face that the stopped one had hidden.
    StopRoutine(change_);
    change_ = StartRoutine(PlayChangeColorEffect(next));
    return true;
}

ItemColor DiscolorElement::NextColor()
{
    if (discolorData_.activeDiscolorRandom) {
        discolorData_.discolorElementOfGroup.Init();
        return SettledColor(discolorData_.discolorElementOfGroup.GenerateItemColor());
    }
    const std::vector<ItemColor> colors = discolorData_.RandomItemColorList();
    // The remainder starts the list again: with three colours, index 3 gives the first. The test
    // for an empty list keeps the divisor from being zero.
    return colors.empty() ? ItemColor::Unknown : colors[index_++ % colors.size()];
}

Routine DiscolorElement::PlayChangeColorEffect(ItemColor discolor)
{
    // Its face is gone while the swirl shows the next one; until then it still answers to the old colour.
    const Handle<SceneObject> face = Owner().Require("Icon");
    face->SetActive(false);
    co_yield EndOfFrame{};
    if (const Handle<SceneObject> swirl = ShowEffect(kChanges, this, kSwirlSeconds))
        SetSpriteColor::PaintTree(*swirl, discolor);
    co_yield Seconds{kChangeSeconds};
    Repaint(this, discolor);
    face->SetActive(true);
    Slot::dirty = true;
}

Routine DiscolorElementReaction::React()
{
    bool anyChanges = false;
    // The |= calls ElementDiscolor on each element, where a short-circuiting || would stop after
    // the first that changes. The sound plays once for them all.
    for (const Handle<DiscolorElement>& element : ILiveContent::GetAll<DiscolorElement>())
        anyChanges |= element->ElementDiscolor();
    if (anyChanges)
        kChanges.PlaySound();
    co_return;
}

} // namespace lorimel
