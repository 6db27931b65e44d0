#include "match/pieces/bombs/HorVCrossGrayBomb.h"

#include "engine/core/Random.h"
#include "match/board/level/LevelDesign.h"
#include "match/session/SessionInfo.h"

namespace lorimel {

void HorVCrossGrayBomb::OnSetupByContentInfo(const Handle<Slot>&, const SlotContent& info)
{
    Direction = info["direction"].Direction;
    Orient();
}

void HorVCrossGrayBomb::Orient()
{
    bool horizontal = Direction != kVertical;
    if (Direction == kRandomDirection) {
        // Chance is asked once, so that the rocket does not turn before the player's eyes.
        if (!lines_.sides.empty())
            return;
        horizontal = Random::Value() <= SessionInfo::current->Design().rocketHorizontalProbability;
    }

    lines_.sides = horizontal ? std::vector{Side::Right, Side::Left} : std::vector{Side::Top, Side::Bottom};
    IconRenderer->SetSprite(icons_.at(horizontal ? 0 : 1));
    if (HSceneObject_)
        HSceneObject_->SetActive(horizontal);
    if (VSceneObject_)
        VSceneObject_->SetActive(!horizontal);
}

} // namespace lorimel
