/*
 * Places the template's bomb on the board, counts it for the level's record, and lets it appear
 * with an effect. The template's type decides which goods and which counter belong to it. When the
 * board has no room for the bomb, the booster of those goods goes into the session's second queue.
 */
#include "match/flow/boosters/AddBombBooster.h"

#include "analytics/BIMatchLevel.h"
#include "framework/text/StringUtils.h"
#include "gamedata/family/MatchCue.h"
#include "gamedata/family/Sound.h"
#include "gamedata/inventory/GoodId.h"
#include "match/board/Slot.h"
#include "match/board/content/ContentAnimator.h"
#include "match/board/scene/FieldAssistant.h"
#include "match/board/scene/TemplateAssistant.h"
#include "match/pieces/bombs/GrayBomb.h"
#include "match/pieces/bombs/HorVCrossGrayBomb.h"
#include "match/pieces/bombs/NodeGrayBomb.h"
#include "match/pieces/effects/Burst.h"
#include "match/session/SessionInfo.h"

namespace lorimel {

namespace {

constexpr MatchCue kBombPlaced = MatchCue::Named("AddBombBooster.BombPlaced");

struct BombKind {
    GoodId goods;
    // A pointer to member, so that `Logic` can raise the right counter without choosing again by
    // type.
    int MatchLevelRecord::* counter;
};

std::optional<BombKind> KindOf(const Handle<IChip>& bomb)
{
    if (bomb.Is<HorVCrossGrayBomb>())
        return BombKind{GoodId::Rocket, &MatchLevelRecord::boostRocket};
    if (bomb.Is<GrayBomb>())
        return BombKind{GoodId::Bomb, &MatchLevelRecord::boostBomb};
    if (bomb.Is<NodeGrayBomb>())
        return BombKind{GoodId::Disco, &MatchLevelRecord::bootsDisco};
    // For any other type `Logic` ends at once, with nothing placed or counted.
    return std::nullopt;
}

/// For a board without a plain chip: the booster is tried again once the first move has brought some.
void AddGenerateFailBooster(GoodId goods)
{
    const Handle<IBooster> booster = TemplateAssistant::main->gameBoosters.at(static_cast<int>(goods));
    // The sound's id travels as decimal text: 57 becomes "57" here, and `Logic` turns it back into
    // a `Sound`.
    booster->boosterSoundName = std::to_string(static_cast<int>(kBombPlaced.SoundId()));
    SessionInfo::current->mSecondBooster.push_back(booster);
}

} // namespace

Routine AddBombBooster::Present(Handle<IChip> bomb, MatchCue cue)
{
    constexpr float kEffectSeconds = 1;
    ShowEffect(cue, bomb->OwnerHandle(), kEffectSeconds);
    // The wait is for the "Add" animation, not for the effect's second; a bomb without an animator
    // is not waited for.
    if (bomb->animator)
        co_yield bomb->animator->PlayAndWait("Add");
}

Routine AddBombBooster::Logic()
{
    const std::optional<BombKind> kind = KindOf(bombReference);
    if (!kind)
        co_return;

    const Handle<IChip> bomb = FieldAssistant::main->Add(bombReference).As<IChip>();
    // The parentheses are needed, since `++` binds tighter than `.*`, while `->` binds tighter
    // than both.
    ++(BIMatchLevel::Info.*kind->counter);
    if (!bomb) {
        AddGenerateFailBooster(kind->goods);
        co_return;
    }

    if (!boosterSoundName.empty())
        PlaySound(Sound{StringUtils::StringToInt(boosterSoundName)});
    PlaySound(Sound::BoosterPlaced);
    co_yield Present(bomb, kBombPlaced);
}

} // namespace lorimel
