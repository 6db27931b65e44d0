#include "match/board/MatchGameSystem.h"

#include "engine/assets/Resources.h"
#include "framework/shell/GameController.h"
#include "gamedata/family/AubrellCommon.h"
#include "match/board/MatchPropertyConfig.h"
#include "sdk/online/bundles/ResourcesManager.h"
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
    PreloadTemplates.clear();
    UIManager::Instance().ClearAllWindows();
    AubrellCommon::Instance().CleanResources();
}

void MatchGameSystem::PreloadAsset()
{
    const std::string& folder = MatchPropertyConfig::Instance().templatePathRoot.back();
    for (const auto& [name, value] : NamesOf(ResCommonItem{}).Entries()) {
        PreloadTemplates[static_cast<ResCommonItem>(value)] =
            ResourcesManager::Instance().LoadResource<SceneObject>(fmt::format("{}/{}", folder, name));
    }
}

} // namespace lorimel
