/*
 * Registers the UI's component classes and windows by type, then turns multi-touch off. RegisterUi
 * does it all in one run, first the components in groups, then the windows, and keeps no state of
 * its own. The types come from the included headers, so a new one needs both its include and a
 * place in one of these lists.
 */
#include "ui/RegisterUi.h"

#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/widgets/Slider.h"
#include "ui/currency/PublicTitleBar.h"
#include "ui/currency/UserInfoBar.h"
#include "ui/dialogs/CommonDialogPanelController.h"
#include "ui/dialogs/UIMsgBoxWithTextureController.h"
#include "ui/feedback/GameWaitingPanelController.h"
#include "ui/feedback/MessageView.h"
#include "ui/feedback/TapSound.h"
#include "ui/feedback/ToastManager.h"
#include "ui/feedback/UIAnimationController.h"
#include "ui/feedback/UIWaitingController.h"
#include "ui/feedback/WaitingManager.h"
#include "ui/reward/AddGoodAnimHelper.h"
#include "ui/reward/GameCommonRewardController.h"
#include "ui/reward/RewardItem.h"
#include "ui/reward/RewardRow.h"
#include "ui/reward/UIPublicRewardController.h"
#include "ui/reward/UIPublicTextFlyController.h"
#include "ui/scroll/CustomScrollView.h"
#include "ui/scroll/PageScrollView.h"
#include "ui/scroll/ScrollViewCenter.h"
#include "ui/scroll/UIPageable.h"
#include "ui/scroll/UIReuseable.h"
#include "ui/widgets/AnimCommonEvent.h"
#include "ui/widgets/AnimCurvePlayer.h"
#include "ui/widgets/AnimationEventReceiver.h"
#include "ui/widgets/ButtonClickAudio.h"
#include "ui/widgets/ButtonLongPress.h"
#include "ui/widgets/CountdownLabel.h"
#include "ui/widgets/Gradients.h"
#include "ui/widgets/UIRenderVisible.h"
#include "ui/window/UIRoot.h"
#include "ui/window/WindowRegistry.h"

namespace lorimel {

void RegisterUi()
{
    // Plain components go through RegisterClasses; the controllers of windows go through
    // RegisterWindows further down, so a type belongs in the list that fits its kind.
    RegisterClasses<UIRoot, TapSound, WaitingManager, GameWaitingPanelController, ToastManager, TipMessage,
                    CustomMessage, MessageView>();
    RegisterClasses<AnimEnd, AnimCommonEvent, AnimationEventReceiver, CountdownLabel>();
    RegisterClasses<AnimCurvePlayer, ButtonClickAudio, ButtonLongPress, ColorGradient, UIGradient, UIRenderVisible>();
    RegisterClasses<CustomScrollView, PageIndicator, PageScrollView, ScrollViewCenter, UIPageable, UIReuseable>();
    RegisterClasses<PublicTitleBar, UserInfoBar, RewardRow, RewardItem, AddGoodAnimHelper>();

    // No layer is passed here or for the reward windows below, so these take the default of
    // RegisterWindows.
    RegisterWindows<CommonDialogPanelController, UIMsgBoxController, UIMsgBoxWithTextureController, UIWaitingController,
                    UIAnimationController>();
    RegisterWindows<GameCommonRewardController, UIPublicRewardNormalController, UIPublicRewardBetterController,
                    UIPublicRewardBestController, UIPublicTextFlyController>();
    // Stands apart from the other windows because the layer argument holds for the whole call: a
    // window added to this list would land on the Tips layer too.
    RegisterWindows<AddGoodsPanelController>(UIWindowLayer::Tips);

    // Set here once, through a static call, and not by any single window.
    Input::SetMultiTouchEnabled(false);
}

} // namespace lorimel
