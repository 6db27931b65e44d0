#include "shop/windows/CashTipsPanelController.h"

#include "framework/routines/TimeSheduler.h"
#include "gamedata/family/Sound.h"

namespace lorimel {

void CashTipsPanelController::Show(const IntentData&)
{
    // A chime for each picture, as the template brings it in.
    constexpr int kPictures = 3;
    constexpr float kSecondsApart = 0.75f;
    for (int picture = 1; picture <= kPictures; ++picture)
        TimeSheduler::Schedule(static_cast<float>(picture) * kSecondsApart, [] { PlaySound(Sound::ItemSelect); });
}

} // namespace lorimel
