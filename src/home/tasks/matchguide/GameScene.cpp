/*
 * Starts the in-game guide of the current level when the view of its goals closes. OnStart
 * subscribes to that event, and the handler looks the level up among the booster lessons before it
 * calls GuideManager.
 */
#include "home/tasks/matchguide/GameScene.h"

#include "debug/DebugConfig.h"
#include "framework/events/EventBusManager.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "home/tasks/matchguide/GuideManager.h"
#include "match/board/level/LevelDesign.h"
#include "match/flow/LevelsManager.h"

namespace lorimel {

namespace {

struct BoosterLesson {
    int level;
    GoodId booster;
};

constexpr BoosterLesson kBoosterLessons[] = {
    {10, GoodId::Hammer},
    {13, GoodId::Rake},
    {17, GoodId::Trolley},
    {20, GoodId::TNT},
};

} // namespace

void GameScene::OnStart()
{
    // The setting is read once here, so turning it off later does not bring this scene's guide
    // back.
    if (!DebugConfig::Instance().hideGuide)
        EventBusManager::Subscribe(EventManagerType::PopShowTargetViewClose, this,
                                   &GameScene::PopShowTargetViewCloseHandler);
}

void GameScene::PopShowTargetViewCloseHandler()
{
    const auto design = LevelsManager::Instance().CurrLevelDesign();
    if (!design)
        return;

    // A player without the booster could never finish its lesson.
    const auto lesson = std::ranges::find(kBoosterLessons, design->number, &BoosterLesson::level);
    // Level 11 is no lesson and passes at once; level 13 passes only with at least one Rake.
    if (lesson == std::end(kBoosterLessons) || MUserInfoManager::Instance().GetGoodsCount(lesson->booster) > 0)
        GuideManager::Instance().ShowGuide(GuideType::InGame, design->number);
}

} // namespace lorimel
