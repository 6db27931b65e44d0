/*
 * Puts the given text on the effect's label as it stands.
 */
#include "match/pieces/effects/ScoreEffect.h"

#include "engine/ui/graphics/Label.h"

namespace lorimel {

void ScoreEffect::SetScore(const std::string& score)
{
    label_->SetText(score);
}

} // namespace lorimel
