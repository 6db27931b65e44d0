#include "liveops/piggy/GamePigBankRulesPanelController.h"

#include "engine/animation/tween/Tweens.h"
#include "gamedata/family/Sound.h"
#include "liveops/piggy/PiggyBankActivityMgr.h"

namespace lorimel {

namespace {

/// A tick for each of the three steps, as they are read.
constexpr float kStepSeconds[] = {0.75f, 1.5f, 2.25f};

} // namespace

void GamePigBankRulesPanelController::Initialize()
{
    OnClick("ContinueButton/GreenImage", &PopWindow::CloseButtonClick);
    PiggyBankActivityMgr::Instance().ReportWithoutBox(OpsEventAction::PopHelp, false);
}

void GamePigBankRulesPanelController::Show(const IntentData&)
{
    for (const float seconds : kStepSeconds)
        Tweens::DelayedCall(seconds, [] { PlaySound(Sound::ItemSelect); }).BoundTo(this);
}

} // namespace lorimel
