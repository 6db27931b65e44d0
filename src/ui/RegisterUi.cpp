#include "ui/RegisterUi.h"

#include "ui/currency/PublicTitleBar.h"
#include "ui/dialogs/CommonDialogPanelController.h"
#include "ui/dialogs/UIMsgBoxWithTextureController.h"
#include "ui/feedback/GameWaitingPanelController.h"
#include "ui/feedback/MessageView.h"
#include "ui/feedback/TapSound.h"
#include "ui/feedback/ToastManager.h"
#include "ui/feedback/UIAnimationController.h"
#include "ui/feedback/UIWaitingController.h"
#include "ui/feedback/WaitingManager.h"
#include "ui/reward/RewardRow.h"
#include "ui/widgets/AnimCommonEvent.h"
#include "ui/widgets/AnimationEventReceiver.h"
#include "ui/widgets/CountdownLabel.h"
#include "ui/window/UIRoot.h"
#include "ui/window/WindowRegistry.h"

namespace lorimel {

void RegisterUi()
{
    RegisterClasses<UIRoot, TapSound, WaitingManager, GameWaitingPanelController, ToastManager, TipMessage,
                    CustomMessage, MessageView>();
    RegisterClasses<AnimEnd, AnimCommonEvent, AnimationEventReceiver, CountdownLabel>();
    RegisterClasses<PublicTitleBar, RewardRow>();

    RegisterWindows<CommonDialogPanelController, UIMsgBoxController, UIMsgBoxWithTextureController, UIWaitingController,
                    UIAnimationController>();
}

} // namespace lorimel
