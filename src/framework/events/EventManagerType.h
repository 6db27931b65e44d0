#pragma once

#include "engine/reflect/Describe.h"

namespace lorimel {

/// The events of the EventBusManager. Those without a note carry no argument.
enum class EventManagerType {
    WebSocketOnOpen,
    WebSocketOnError,
    WebSocketOnClose,
    WebSocketConnect,
    WebSocketDisconnect,
    HttpOrNetworkError,
    HttpUnknownResponseCode,
    UserItemChange,
    LifeCountdown,
    UserInfoReset,
    HomePageRefresh,
    AddMove,
    PopShowTargetViewClose,
    StartTalk,
    PassOneSecond, ///< double: the game clock's time.
    MapCreated,
    ShowProductClock,
    LevelCreated,
    TokenExpired,
    CoinChange,
    CashChange,
    EnegerChange,
    LevelChange,
    BoosterChange, ///< GoodId.
    BubbleFishDie,
    MoveCountChange,
    LevelBonus,
    LevelBonusStep,
    BoosterOver,
    BoosterSelected, ///< int: the item's package id.
    BoosterLaunch,
    BoosterCancle,
    BoosterFailed,
    BuyBoosterSuccess, ///< int: the id of the goods bought.
    WindowOpen,
    DogAnimationChange, ///< The animation to play.
    ShowTreasureTimer,  ///< bool: show or hide.
    WinSteakStart,
    WinSteakEnd,
    OneTimePass,             ///< bool: whether it is active.
    PiggyBankActivityEvent,  ///< bool: whether it is active.
    SelectDecoration_DoTask, ///< The task's table row.
    GameTaskCountChange,     ///< int: the number of tasks.
    BalloonWallLayerChange,  ///< int: the wall's group.
    BalloonWallDestroy,      ///< int: the wall's group.
    ShowUIDecorationMain,    ///< Nothing, a std::function<void()> for when it is hidden, or an animation's name
                             ///< (std::string).
};

LORIMEL_ENUM(EventManagerType, WebSocketOnOpen, WebSocketOnError, WebSocketOnClose, WebSocketConnect,
             WebSocketDisconnect, HttpOrNetworkError, HttpUnknownResponseCode, UserItemChange, LifeCountdown,
             UserInfoReset, HomePageRefresh, AddMove, PopShowTargetViewClose, StartTalk, PassOneSecond, MapCreated,
             ShowProductClock, LevelCreated, TokenExpired, CoinChange, CashChange, EnegerChange, LevelChange,
             BoosterChange, BubbleFishDie, MoveCountChange, LevelBonus, LevelBonusStep, BoosterOver, BoosterSelected,
             BoosterLaunch, BoosterCancle, BoosterFailed, BuyBoosterSuccess, WindowOpen, DogAnimationChange,
             ShowTreasureTimer, WinSteakStart, WinSteakEnd, OneTimePass, PiggyBankActivityEvent,
             SelectDecoration_DoTask, GameTaskCountChange, BalloonWallLayerChange, BalloonWallDestroy,
             ShowUIDecorationMain)

} // namespace lorimel
