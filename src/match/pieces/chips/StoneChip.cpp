#include "match/pieces/chips/StoneChip.h"

#include "match/board/Slot.h"
#include "match/board/content/ContentAnimator.h"
#include "match/pieces/reactions/AdjacentMatch.h"

namespace lorimel {

void StoneChip::Initialize()
{
    IChip::Initialize();
    if (!sign.empty())
        destroyCount_ = std::stoi(sign);
    // A bomb tapped on its own beside it is felt as a match, which no other piece does.
    ListenForAdjacentMatches(*this, WhenCaged::Listen, [this](ISlotContent&) { OnAdjacentMatch(); }, WhenBomb::Count);
}

void StoneChip::OnAdjacentMatch()
{
    if (destroyCount_ <= 0) {
        slot->HitAndScore();
        return;
    }
    // It shows nothing of the matches that it withstands.
    --destroyCount_;
}

Routine StoneChip::Destroying()
{
    if (animator)
        co_yield animator->PlayAndWait("Destroying");
}

} // namespace lorimel
