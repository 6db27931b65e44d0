#pragma once

/// What the entries of the command menu do, once their fields have been read.
namespace lorimel::MenuCommands {

// The player's goods and progress: MenuCommandsProgress.cpp.

void SetCoins(int coins);
void SetStars(int stars);
void AddLives(int lives);
void AddInfiniteLives(int seconds);
/// Ends infinite lives, restarts the countdown and adds five lives.
void ResetLives();
void AddGoods(int goodsId, int count);
void PretendPurchase();
void GrantOneOfEverything();
void WipeSave();
void MakeUpgradeRewardDue();

/// These two count from 1, and ignore anything less.
void JumpToLevel(int level);
void JumpToTreasureLevel(int level);
void WinLevel();

void OpenNextRoom();
/// Also forgets the furniture of every other room.
void ResetRoom(int roomId);
void ResetTask(int taskId);

void ExpireActivityList();
void SetPassMedals(int medals);
void RestartPass();
void SetPiggyBankCoins(int coins);

// Adverts: MenuCommandsAdverts.cpp.

void OfferCoinsVideo();
void OfferUnpaidVideo();
void OfferLivesVideo();
void OfferLivesAsInGame();
void ShowVideoResult(bool success);
/// These two obey the caps and cool-downs.
void PlayRewardedVideo();
void PlayInterstitial();
void ClearAdvertCounters();
void ClearInterstitialCoolDown();

// Panels, events and the device: MenuCommandsSystem.cpp.

/// From 1 to 3; any other number is 0.
void SetQuality(int level);
void EditTestTables();
void HideDebugButton();
void ShowPlayerId();
void ShowNetworkRetry();
void ShowPurchaseFailure();
void ShowBusyOverlay();
void ShowRateUs();
void ShowNotificationsPanel();
void OpenShop();
/// Offers the local save as though the server had sent it.
void RaiseProfileConflict(bool force);
void RaiseLoginElsewhere();
void QueryPurchases();
void SendTestNotifications();

} // namespace lorimel::MenuCommands
