#include "match/board/MatchGameSystem.h"

#include "engine/assets/Resources.h"
#include "framework/shell/GameController.h"
#include "gamedata/family/AubrellCommon.h"
#include "ui/window/UIManager.h"

namespace lorimel {

void MatchGameSystem::Init()
{
    const Handle<SceneObject> controller = Instantiate(Resources::Load<SceneObject>("UI/GameController"));
    controller->AddComponent<GameController>();
    controller->SetName("GameController");
}

void MatchGameSystem::Release()
{
    DebugUtil::Log("MatchGameSystem Release");
    UIManager::Instance().ClearAllWindows();
    AubrellCommon::Instance().CleanResources();
}

} // namespace lorimel
