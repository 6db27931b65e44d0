#include "home/tasks/notices/GameNewDayNoticePanelController.h"

#include "engine/animation/clip/Animator.h"
#include "framework/routines/TimeSheduler.h"
#include "framework/util/ColorUtils.h"
#include "gamedata/family/Sound.h"

namespace lorimel {

void GameNewDayNoticePanelController::Initialize()
{
    constexpr float kAfterClipSeconds = 0.5f;
    TimeSheduler::Schedule(ColorUtils::GetAnimTime(GetComponent<Animator>(), "newday") + kAfterClipSeconds,
                           WhileAlive(this, [this] { CloseWindowWithinUIMgr(); }));
    PlaySound(Sound::NewDay);
}

} // namespace lorimel
