#include "match/session/bot/BareMatch.h"

#include "debug/DebugConfig.h"
#include "engine/object/Scene.h"
#include "match/board/level/LevelDesign.h"
#include "match/flow/LevelHelper.h"
#include "match/flow/LevelsManager.h"
#include "match/flow/hud/LevelStart.h"
#include "match/session/SessionAssistant.h"

namespace lorimel {

void BareMatch::Open(const std::function<void()>& runFrame)
{
    DebugConfig::Instance().hideGuide = true;

    // The bars would start the player's own level, so they go before their first frame.
    const Subscription strip = Scene::Loaded().Subscribe([](const std::string&) {
        if (!LevelStart::main)
            return;
        LevelStart::main->Owner().SetActive(false);
        Destroy(LevelStart::main->OwnerHandle());
    });
    Scene::Load("Game");
    runFrame();
}

void BareMatch::Start(const LevelDesign& design)
{
    SessionAssistant::main->Quit();
    LevelHelper::Instance().Reset();
    LevelsManager::Instance().StartLevel(design);
}

} // namespace lorimel
