/*
 * Sets up the match module's controller, loads the shared window items, and clears up at two
 * levels. Release lets go of this object's templates, the windows and the common resources, while
 * ForgetRun resets the statics of the match classes. Init enlists ForgetRun, so it needs no call
 * from Release.
 */
#include "match/board/MatchGameSystem.h"

#include "analytics/BIMatchLevel.h"
#include "engine/assets/Resources.h"
#include "engine/core/RunSingletons.h"
#include "framework/shell/GameController.h"
#include "gamedata/family/AubrellCommon.h"
#include "match/board/MatchPropertyConfig.h"
#include "match/board/Project.h"
#include "match/board/Slot.h"
#include "match/board/content/ISlotContent.h"
#include "match/board/editor/WorldLoader.h"
#include "match/board/level/LevelDesign.h"
#include "match/board/scene/FieldArea.h"
#include "match/board/scene/TemplateAssistant.h"
#include "match/flow/panels/GameTargetPanelController.h"
#include "match/pieces/obstacles/blocks/Slime.h"
#include "match/pieces/obstacles/covers/Ice.h"
#include "match/session/LevelRule.h"
#include "match/session/RestartConfig.h"
#include "match/session/SessionInfo.h"
#include "match/session/tap/MatchClickRuleHelper.h"
#include "sdk/online/bundles/ResourcesManager.h"
#include "ui/window/UIManager.h"

namespace lorimel {

void MatchGameSystem::Init()
{
    RunSingletons::Enlist(&ForgetRun);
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
    // The last root is the folder of shared items, so an entry added after it would send these
    // loads elsewhere.
    const std::string& folder = MatchPropertyConfig::Instance().templatePathRoot.back();
    // The enumerators' names serve as the asset names: GameLevelSelection loads
    // "UI/Match3Submodule/Export/UI/Item/GameLevelSelection". Renaming one means renaming its
    // template too.
    for (const auto& [name, value] : NamesOf(ResCommonItem{}).Entries()) {
        PreloadTemplates[static_cast<ResCommonItem>(value)] =
            ResourcesManager::Instance().LoadResource<SceneObject>(fmt::format("{}/{}", folder, name));
    }
}

// A new static that holds state of a level or the board needs a line here, or its value carries
// over into the next game.
void MatchGameSystem::ForgetRun()
{
    // The world has gone by now, so nothing here reaches an object: the lists and handles are only let go.
    SessionInfo::MakeCurrent(nullptr);
    LevelDesign::selected = nullptr;
    TemplateAssistant::buildsMenu = true;
    BIMatchLevel::ResetInfo();
    RestartConfig::Reset();
    LevelRule::gameFailUsedEnergy = false;
    GameTargetPanelController::End = false;

    Project::ClearDelegates();
    // Cleared by itself because ClearDelegates leaves `update` alone.
    Project::update.Clear();
    MatchClickRuleHelper::Clear();
    ILiveContent::all.clear();
    ISlotContent::gravityLockers.clear();
    Slot::ReleaseAll();
    Slot::dirty = false;
    Slime::crushed = false;
    Ice::crushed = false;

    FieldArea::position = FieldArea::size = FieldArea::screen_size = Vec2{0, 0};
    WorldLoader::allLevelFileInfos.clear();
    WorldLoader::fileInfolist.clear();
}

} // namespace lorimel
