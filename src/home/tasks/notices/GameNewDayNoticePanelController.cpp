/*
 * Reads the length of the "newday" clip and closes its own window half a second after that.
 */
#include "home/tasks/notices/GameNewDayNoticePanelController.h"

#include "engine/animation/clip/Animator.h"
#include "framework/routines/TimeSheduler.h"
#include "framework/util/ColorUtils.h"
#include "gamedata/family/Sound.h"
#include "sdk/core/DebugUtil.h"

namespace lorimel {

void GameNewDayNoticePanelController::Initialize()
{
    constexpr float kAfterClipSeconds = 0.5f;
    const float t = ColorUtils::GetAnimTime(GetComponent<Animator>(), "newday");
    DebugUtil::Log("anim time ={}", t);
    // The callback captures this, and WhileAlive ties it to the window, which may go before the
    // timer fires.
    TimeSheduler::Schedule(t + kAfterClipSeconds, WhileAlive(this, [this] { CloseWindowWithinUIMgr(); }));
    PlaySound(Sound::NewDay);
}

} // namespace lorimel
