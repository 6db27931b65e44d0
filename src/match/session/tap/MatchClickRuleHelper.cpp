/*
 * Builds the table of bomb pairs from the scene's templates and looks up which pair a set of bombs
 * holds. The table is filled when it is asked for while empty, so after Clear the next call reads
 * the templates of the current TemplateAssistant, which must exist by then.
 */
#include "match/session/tap/MatchClickRuleHelper.h"

#include "match/board/content/IChip.h"
#include "match/board/scene/TemplateAssistant.h"
#include "match/pieces/mixes/BombMix.h"
#include "match/pieces/mixes/IChipMix.h"

namespace lorimel {
namespace {

std::vector<BombMix> bombMixes;

} // namespace

const std::vector<BombMix>& MatchClickRuleHelper::GetBombMixes()
{
    if (bombMixes.empty()) {
        const TemplateAssistant& templates = *TemplateAssistant::main;
        const Handle<IChip>& disco = templates.nodeGrayBomb;
        const Handle<IChip>& bomb = templates.grayBomb;
        const Handle<IChip>& rocket = templates.horVCrossGrayBomb;
        // FindPair takes the first row that fits, so the order of the rows is the order of
        // preference.
        bombMixes = {
            {disco, disco, templates.fullScreenExplosionMix}, {disco, bomb, templates.iMixableChipMix},
            {disco, rocket, templates.iMixableChipMix},       {bomb, bomb, templates.bigExplosionMix},
            {bomb, rocket, templates.crossBigExplosionMix},   {rocket, rocket, templates.crossExplosionMix},
        };
    }
    return bombMixes;
}

void MatchClickRuleHelper::Clear()
{
    bombMixes.clear();
}

std::optional<BombPair> MatchClickRuleHelper::FindPair(std::vector<Handle<IChip>> bombs)
{
    // Bombs are told apart by object name; a null template matches none.
    const auto findKind = [&bombs](auto end, const Handle<IChip>& kind) {
        return std::find_if(bombs.begin(), end, [&](const Handle<IChip>& bomb) {
            return kind && bomb->Owner().Name() == kind->Owner().Name();
        });
    };
    // Given a rocket and two bombs, the disco rows fail for want of a first, and the row of two
    // bombs wins before the rocket's are tried.
    for (const BombMix& row : GetBombMixes()) {
        const auto first = findKind(bombs.end(), row.firstBomb);
        if (first == bombs.end())
            continue;
        // Put last, where the search for its partner does not reach.
        std::rotate(first, first + 1, bombs.end());
        const auto last = bombs.end() - 1;
        // A fitting row without a mix ends the search; weaker rows are not tried.
        if (const auto second = findKind(last, row.secondBomb); second != last)
            return row.mix ? std::optional{BombPair{*last, *second, row.mix}} : std::nullopt;
    }
    return std::nullopt;
}

} // namespace lorimel
