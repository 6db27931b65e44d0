/// The sounds and music that code plays by id, and the short way to play them.
#pragma once

#include "engine/reflect/Describe.h"

#include <string>

namespace lorimel {

/// A row of the table "global_sound". An id from another table converts with `Sound{id}`. Each value also gets its
/// name in the list below it, by which the content check finds its row.
enum class Sound {
    HomeMusic = 100000,
    MatchMusic = 100001,

    // Windows.
    ButtonTap = 100002,
    PanelOpen = 100005,
    Toggle = 100106,
    Back = 100107,
    LoadingCurtain = 200031,
    PaidWithCoins = 100015,

    // A level, from its start panel to its end.
    RetryPanelOpen = 100004,
    GoalsShown = 100016,
    BoosterTap = 100006,
    BoosterPlaced = 100303,
    BoosterBomb = 100504,
    GroupCleared = 100007,
    PieceFlies = 100021,
    AllGoalsComplete = 100012,
    BonusCoinFlies = 100020,
    CoinShower = 100301,
    LevelWon = 100305,
    WinPanelOpen = 100013,
    WinPanelContinue = 100014,
    FailPanelOpen = 100003,

    // Tasks.
    TaskNoticeIn = 100009,
    TaskNoticeOut = 100010,
    NewDay = 100011,
    DayRewardOpen = 100017,
    DayRewardFlies = 100018,
    TaskPaid = 100019,
    TaskStarted = 100022,

    // Goods that reach their counter.
    AddStar = 100100,
    AddCoin = 100101,
    AddEnergy = 100102,
    AddBooster = 100103,

    // Rooms. Picking a booster and putting it back borrow `ItemSelect` and `ItemTap`.
    RoomItemPlaced = 100008,
    BluePrint = 100201,
    ShowHouse = 100202,
    ItemConfirm = 100203,
    ItemSelect = 100204,
    ItemTap = 100205,
    ChapterUnlock = 100206,
    HomeItemAdded = 200004,
    HomeBubbleTap = 200005,
    HomeItemSelect = 200006,
    HomeItemConfirm = 200007,

    // Live events.
    WinStreakRises = 100601,
    PiggyBankFills = 200035,
};

LORIMEL_ENUM(Sound, HomeMusic, MatchMusic, ButtonTap, PanelOpen, Toggle, Back, LoadingCurtain, PaidWithCoins,
             RetryPanelOpen, GoalsShown, BoosterTap, BoosterPlaced, BoosterBomb, GroupCleared, PieceFlies,
             AllGoalsComplete, BonusCoinFlies, CoinShower, LevelWon, WinPanelOpen, WinPanelContinue, FailPanelOpen,
             TaskNoticeIn, TaskNoticeOut, NewDay, DayRewardOpen, DayRewardFlies, TaskPaid, TaskStarted, AddStar,
             AddCoin, AddEnergy, AddBooster, RoomItemPlaced, BluePrint, ShowHouse, ItemConfirm, ItemSelect, ItemTap,
             ChapterUnlock, HomeItemAdded, HomeBubbleTap, HomeItemSelect, HomeItemConfirm, WinStreakRises,
             PiggyBankFills)

/// How a music track starts and gives way. The defaults suit background music.
struct MusicOptions {
    static constexpr float kFadeSeconds = 1.5f;

    float volume = 1;
    bool loop = true;
    bool persist = true; ///< Plays on across scene loads.
    float fadeInSeconds = kFadeSeconds;
    float fadeOutSeconds = kFadeSeconds;
    float currentMusicFadeOutSeconds = kFadeSeconds;
};

// These go through the music slot of `AubrellCommon`. A sound without a row or a clip is silent.
void PlaySound(Sound sound);
void PlaySound(const std::string& clipName);
/// Has the sound decoded ahead of its playing, where the game knows that it will soon be played.
void PrepareSound(Sound sound);
void PlayMusic(Sound music, const MusicOptions& options = {});

} // namespace lorimel
