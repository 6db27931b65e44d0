#include "match/flow/boosters/BoosterAssistant.h"

#include "match/board/scene/Content.h"
#include "match/board/scene/FieldAssistant.h"
#include "match/flow/boosters/IMultipleUseBooster.h"
#include "match/session/LevelRule.h"

namespace lorimel {

Routine BoosterAssistant::Run(const std::vector<Handle<IBooster>>& boosters)
{
    for (std::size_t i = 0; i < boosters.size(); ++i) {
        const std::string name = boosters[i]->Owner().Name();
        LevelRule::Log("Run Booster:{}", name);

        currentLogic = Content::Emit(boosters[i]);
        currentLogic->Owner().SetParent(FieldAssistant::main->sceneFolder);
        currentLogic->Owner().ResetLocalPose();
        // On the copy, so that it ends with the board, and a fault in it cannot take the level along.
        co_yield currentLogic->StartRoutine(currentLogic->Logic());

        LevelRule::Log("Finsh Booster:{}", name);
        boosterMode.reset();
        currentLogic = nullptr;
    }
}

void BoosterAssistant::Cancel()
{
    CancelBooster = true;
    if (const auto booster = currentLogic.As<IMultipleUseBooster>())
        booster->Cancel();
}

} // namespace lorimel
