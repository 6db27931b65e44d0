/*
 * Enters the match flow's types in two registries: boosters and screen parts as classes, panels as
 * windows. Nothing is created here, and no state is kept. A new type of this kind needs both its
 * include above and its name in the fitting list below.
 */
#include "match/flow/RegisterFlow.h"

#include "engine/reflect/ClassRegistry.h"
#include "match/flow/boosters/AddBombBooster.h"
#include "match/flow/boosters/AddMoveBooster.h"
#include "match/flow/boosters/AnchorBooster.h"
#include "match/flow/boosters/BombBooster.h"
#include "match/flow/boosters/BoosterAssistant.h"
#include "match/flow/boosters/Cannon.h"
#include "match/flow/boosters/ExtraMovesBooster.h"
#include "match/flow/boosters/FireworkBooster.h"
#include "match/flow/boosters/GloveBooster.h"
#include "match/flow/boosters/TornadoBooster.h"
#include "match/flow/hud/AllGoalCompleteAnimEvent.h"
#include "match/flow/hud/BoosterTip.h"
#include "match/flow/hud/DogController.h"
#include "match/flow/hud/LoadingTip.h"
#include "match/flow/hud/TargetPanel.h"
#include "match/flow/panels/AllGoalCompletePanelController.h"
#include "match/flow/panels/GameExitGamePanelController.h"
#include "match/flow/panels/GameFailPanelController.h"
#include "match/flow/panels/GameGiveBoosterPanelController.h"
#include "match/flow/panels/GameNewQuitPanelController.h"
#include "match/flow/panels/GameQuitPanelController.h"
#include "match/flow/panels/GameRestartPanelController.h"
#include "match/flow/panels/GameStartPanelController.h"
#include "match/flow/panels/GameTargetPanelController.h"
#include "match/flow/panels/GameWinPanelController.h"
#include "match/flow/panels/MatchFreeMovesPanelController.h"
#include "ui/window/WindowRegistry.h"

namespace lorimel {

void RegisterFlow()
{
    // Boosters shown elsewhere in this folder as templates with described fields, such as
    // `AddBombBooster` with its `bombReference`, are entered here by type.
    RegisterClasses<BoosterAssistant, AddBombBooster, AddMoveBooster, ExtraMovesBooster, GloveBooster, BombBooster,
                    AnchorBooster, Cannon, FireworkBooster, TornadoBooster>();
    // `TargetPanelPreview` is listed separately from `TargetPanel`, since each type is entered
    // under its own name.
    RegisterClasses<AllGoalCompleteAnimEvent, BoosterTip, DogController, LoadingTip, TargetPanel, TargetPanelPreview>();
    // No layer is passed, so these panels take the default of `RegisterWindows`. The difficult
    // start panel is a type of its own beside the ordinary one.
    RegisterWindows<GameStartPanelController, GameStartPanelDifficultController, GameTargetPanelController,
                    GameWinPanelController, GameFailPanelController, GameRestartPanelController,
                    GameQuitPanelController, GameExitGamePanelController, GameGiveBoosterPanelController>();
    // A call of its own, because the layer argument applies to the whole list: a panel moved
    // between the two calls may change layer.
    RegisterWindows<GameNewQuitPanelController, AllGoalCompletePanelController, MatchFreeMovesPanelController>(
        UIWindowLayer::Normal);
}

} // namespace lorimel
