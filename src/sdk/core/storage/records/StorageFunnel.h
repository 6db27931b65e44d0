/*
 * Holds a flat set of independent booleans and no logic: nothing here sets a flag, checks the
 * order of steps or ties one step to another. The type is embedded twice below `StorageDeco`, as
 * `funnel` and as `commonData.funnelData`, so a new flag lands in both copies, and a flag set in
 * one says nothing about the other. Its fields are `Saved`, whereas the other fields of
 * `StorageOldCommonData` are saved at once.
 */
#pragma once

#include "sdk/core/storage/StorageBase.h"

namespace lorimel {

/// One flag for each step of a new player's way that analytics hears of only once, on whichever device.
struct StorageFunnel final : StorageRecord<StorageFunnel> {
    Saved<bool> clickIconAndStartGame;
    Saved<bool> showSplash;
    Saved<bool> connectingResourcesServer;
    Saved<bool> downloadingGameResources;
    Saved<bool> connectedGameServer;
    Saved<bool> showLoginPage;
    Saved<bool> createGuestAccount;
    // This flag and the next are separate, so true here with false in `facebookBindResultFunnel`
    // is a state that the save can hold. The e-mail pair below is split in the same way.
    Saved<bool> clickFacebookBind;
    Saved<bool> facebookBindResultFunnel;
    Saved<bool> bindEmail;
    Saved<bool> bindEmailResult;
    Saved<bool> createPlayerAccountSuccessfully;
    Saved<bool> showChapterChooseUI;
    Saved<bool> showStartTutorialDialog;
    // Spelt the same way in the field list at the end; the two must stay alike.
    Saved<bool> playerClickChpaterButton;
    Saved<bool> getInTheFirstChapter;
    Saved<bool> showFirstDialogWithHeroineAndBuilder;
    Saved<bool> dialogFinishShowBluePrint;
    Saved<bool> showSecondDialogBetweenHeroineAndBuilder;
    Saved<bool> showBuildSofaDialog;
    Saved<bool> clickStartToBuildSofa;
    Saved<bool> clickChooseSofaStyle;
    Saved<bool> clickConfirmToCompleteSofaDecoration;
    Saved<bool> showThirdDialogBetweenHeroineAndFriend;
    Saved<bool> showButtonEnterMatch;
    Saved<bool> clickButtonAndEnteringMatchScene;
    // Level 1 has three tutorials with two flags each. This pair starts with `matchLevel1_`, the
    // other two with `show` or `finish`, so a search for one prefix misses some of them.
    Saved<bool> matchLevel1_ShowFundementalTutorial;
    Saved<bool> matchLevel1_CompleteFundementalTutorial;
    Saved<bool> showMatchLevel1_TargetTutorial;
    Saved<bool> finishMatchLevel1_TargetTutorial;
    Saved<bool> showMatchLevel1_StepTutorial;
    Saved<bool> finishMatchLevel1_StepTutorial;
    // Levels 2, 3 and 4 repeat one pattern of four flags, for the rocket, the bomb and the disco:
    // creation taught, piece created, use taught, piece used. For a player who has made a rocket
    // and been taught its use but has not fired it, the first three level 2 flags are true and
    // `matchLevel2_RocketUsed` is false.
    Saved<bool> showMatchLevel2_CreateRocketTutorial;
    Saved<bool> matchLevel2_CreatedRocket;
    Saved<bool> showMatchLevel2_UseRocketTutorial;
    Saved<bool> matchLevel2_RocketUsed;
    Saved<bool> showMatchLevel3_CreateBombTutorial;
    Saved<bool> matchLevel3_CreatedBomb;
    Saved<bool> showMatchLevel3_UseBombTutorial;
    Saved<bool> matchLevel3_BombUsed;
    Saved<bool> showMatchLevel4_CreateDiscoTutorial;
    Saved<bool> matchLevel4_CreatedDisco;
    Saved<bool> showMatchLevel4_UseDiscoTutorial;
    Saved<bool> matchLevel4_DiscoUsed;
    // Level 5 has two flags instead of four, and both begin with `show`, so only the ending tells
    // the tutorial from the use.
    Saved<bool> showMatchLevel5_RocketAndDiscoTutorial;
    Saved<bool> showMatchLevel5_RocketAndDiscoUsed;
    // Has no completion flag to go with it, unlike the step limit and the duck obstacle below.
    Saved<bool> showBallObstacleTutorial;
    Saved<bool> showMatchLevel7_UnlockBoostsTutorial;
    Saved<bool> matchLevel7_CompleteUnlockBoosts;
    Saved<bool> showStepLimitTutorial;
    Saved<bool> completeStepLimit;
    Saved<bool> showDuckObstacleTutorial;
    Saved<bool> completeDuckObstacle;
    // The hammer is spread over two groups: these three flags, and `unlockHammer` with
    // `closeUnlockHammer` further down.
    Saved<bool> showHammerTutorialStep1;
    Saved<bool> showHammerTutorialStep2;
    Saved<bool> clickUseHammer;
    // Mowers, weights and bombs have a pair each, one flag for the goods received in the hall and
    // one for the instruction. The glass obstacle of level 15 sits between the first two pairs and
    // belongs to neither.
    Saved<bool> comeBackToTheHallAndGetFourMowers;
    Saved<bool> showMowerInstruction;
    Saved<bool> showLevel15GlassObstacleTutorial;
    Saved<bool> comeBackToTheHallAndGetFourWeights;
    Saved<bool> showWeightInstructionTutorial;
    Saved<bool> comeBackToTheHallAndGetFourBombs;
    Saved<bool> showBombInstructionTutorial;
    // From here to `umbrellaInstruction` each of twelve instructions has a single flag, with no
    // second one for its completion and no level number in the name.
    Saved<bool> boxInstruction;
    Saved<bool> breadMachineInstruction;
    Saved<bool> colorfulBallInstruction;
    Saved<bool> lightInstruction;
    Saved<bool> bathingBubbleInstruction;
    Saved<bool> colorfulWoodenBoxInstruction;
    Saved<bool> smallPresentBoxInstruction;
    Saved<bool> buildingBlocksInstruction;
    Saved<bool> teapotInstruction;
    Saved<bool> ironFenceInstruction;
    Saved<bool> bigPresentBoxInstruction;
    Saved<bool> umbrellaInstruction;
    Saved<bool> unlockHammer;
    Saved<bool> closeUnlockHammer;
    Saved<bool> gameEventTftePlay;
    Saved<bool> gameEventTransitions;
    Saved<bool> gameEventRoom1;
    // This and `gameEventFteTaskDoit2` are two flags, not a count: the second can be true while
    // the first is false.
    Saved<bool> gameEventFteTaskDoit;
    Saved<bool> gameEventFteTaskDoit2;
    Saved<bool> gameEventFteTaskButtonPrompt;

    // Names all 83 flags in the order of their declaration; a flag added above belongs here too,
    // at the matching place.
    LORIMEL_DESCRIBE(StorageFunnel, void, clickIconAndStartGame, showSplash, connectingResourcesServer,
                     downloadingGameResources, connectedGameServer, showLoginPage, createGuestAccount,
                     clickFacebookBind, facebookBindResultFunnel, bindEmail, bindEmailResult,
                     createPlayerAccountSuccessfully, showChapterChooseUI, showStartTutorialDialog,
                     playerClickChpaterButton, getInTheFirstChapter, showFirstDialogWithHeroineAndBuilder,
                     dialogFinishShowBluePrint, showSecondDialogBetweenHeroineAndBuilder, showBuildSofaDialog,
                     clickStartToBuildSofa, clickChooseSofaStyle, clickConfirmToCompleteSofaDecoration,
                     showThirdDialogBetweenHeroineAndFriend, showButtonEnterMatch, clickButtonAndEnteringMatchScene,
                     matchLevel1_ShowFundementalTutorial, matchLevel1_CompleteFundementalTutorial,
                     showMatchLevel1_TargetTutorial, finishMatchLevel1_TargetTutorial, showMatchLevel1_StepTutorial,
                     finishMatchLevel1_StepTutorial, showMatchLevel2_CreateRocketTutorial, matchLevel2_CreatedRocket,
                     showMatchLevel2_UseRocketTutorial, matchLevel2_RocketUsed, showMatchLevel3_CreateBombTutorial,
                     matchLevel3_CreatedBomb, showMatchLevel3_UseBombTutorial, matchLevel3_BombUsed,
                     showMatchLevel4_CreateDiscoTutorial, matchLevel4_CreatedDisco, showMatchLevel4_UseDiscoTutorial,
                     matchLevel4_DiscoUsed, showMatchLevel5_RocketAndDiscoTutorial, showMatchLevel5_RocketAndDiscoUsed,
                     showBallObstacleTutorial, showMatchLevel7_UnlockBoostsTutorial, matchLevel7_CompleteUnlockBoosts,
                     showStepLimitTutorial, completeStepLimit, showDuckObstacleTutorial, completeDuckObstacle,
                     showHammerTutorialStep1, showHammerTutorialStep2, clickUseHammer,
                     comeBackToTheHallAndGetFourMowers, showMowerInstruction, showLevel15GlassObstacleTutorial,
                     comeBackToTheHallAndGetFourWeights, showWeightInstructionTutorial,
                     comeBackToTheHallAndGetFourBombs, showBombInstructionTutorial, boxInstruction,
                     breadMachineInstruction, colorfulBallInstruction, lightInstruction, bathingBubbleInstruction,
                     colorfulWoodenBoxInstruction, smallPresentBoxInstruction, buildingBlocksInstruction,
                     teapotInstruction, ironFenceInstruction, bigPresentBoxInstruction, umbrellaInstruction,
                     unlockHammer, closeUnlockHammer, gameEventTftePlay, gameEventTransitions, gameEventRoom1,
                     gameEventFteTaskDoit, gameEventFteTaskDoit2, gameEventFteTaskButtonPrompt)
};

} // namespace lorimel
