#pragma once

#include "match/board/ItemColor.h"
#include "match/board/content/ILiveContent.h"
#include "match/board/grid/Side.h"
#include "match/session/PlayingMode.h"
#include "match/session/rule/MoveReactions.h"

#include <fmt/format.h>

#include <map>
#include <optional>

namespace lorimel {

class CompleteBonus;
class SlotRenderer;

/// Runs a level from the building of its board to its win or loss, and leaves to a subclass what a move is.
///
/// Each playing mode is a pipeline of three routines: before, during and after. Whichever of them yields a PlayingMode
/// ends there, and that mode begins a frame later. A pipeline that runs out ends the level.
class LevelRule : public ILiveContent {
    LORIMEL_DESCRIBE(LevelRule, ILiveContent, slotRenderer)

public:
    /// The stages in which the open colours of a design are settled.
    enum class GenerationType { AllUnkonwn, EvenSlots, OddSlots, EvenFinal };
    using Colors = std::vector<ItemColor>;
    using NearColors = std::map<Side, ItemColor>;

    void Initialize() override { gameFailedAfterShuffle = false; }

    /// Opens the level and plays it, until it ends or the rule is destroyed.
    void Run();

    /// While a booster runs, the mode that it asks to have reported.
    PlayingMode GetMode() const;

    /// These three are heeded only during the player's turn.
    void SetMode(PlayingMode newMode);
    void Complete() { SetMode(PlayingMode::YouWin); }
    void Fail() { SetMode(PlayingMode::YouLose); }

    /// Cuts the end bonus short. False when it is not running, or the player is too new to have seen it.
    bool skipBonus();

    /// Rearranges the loose chips until there is a move; `immediate` leaves out the animation.
    Routine Shuffle(bool immediate);

    /// The pointer's state in this frame; `point` is in world units.
    virtual void Control(bool isBegan, bool isPress, bool isOverUi, Vec2 point) = 0;
    /// Makes a move by itself; see `MovesConfig::simType`.
    virtual void Control(int type) = 0;

    /// Whether there is a move that makes a shuffle needless.
    virtual bool IsThereAnyMoves() const = 0;
    /// Whether there is any move at all.
    virtual bool IsThereAnySolutions() const = 0;

    /// Narrows the colours for a cell that the design leaves open. Nothing leaves the cell as it is.
    virtual std::optional<Colors> ColorGeneration(const Colors& colors, const NearColors& nears,
                                                  GenerationType type) const = 0;

    virtual void showTheBestHelper() {}
    virtual void HideTheBestHelper() {}

    /// Lines for the development log: the rule's own, and those of the rest of the match.
    template <class... Args>
    static void Log(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(false, "LR:", format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void MatchLog(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(false, "MatchLR:", format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void MatchLogError(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(true, "MatchLR:", format, fmt::make_format_args(args...));
    }

    /// Tells the currency bar that the failed attempt has cost a life. Only panels touch it.
    static inline bool gameFailUsedEnergy = false;

    /// The template of the board's outline.
    Handle<SlotRenderer> slotRenderer;

    int TotalMoves = 0;
    int UsedMoves = 0;
    int RemainMoves = 0;

    /// A move is being resolved, and no other is taken.
    bool matching = false;
    /// No chip falls during either of these.
    bool shuffling = false;
    bool combinating = false;

    bool targetIsReached = false;
    bool isSkip = false;
    /// Even a shuffle left nothing to tap, so the loss is not the player's fault.
    bool gameFailedAfterShuffle = false;

protected:
    /// Runs beside the modes for as long as the rule lives.
    virtual Routine StatusCheck() { co_return; }
    virtual Routine SessionModes(PlayingMode playingMode) { co_return; }

private:
    static constexpr int kFirstSkippableLevel = 3;

    static void Write(bool isError, std::string_view prefix, fmt::string_view format, fmt::format_args args);

    void OnUpdate() override;

    Routine Session();
    Routine SessionPipeline(PlayingMode playingMode);
    /// Empty for a mode that has nothing to do at that stage.
    Routine PreSessionModes(PlayingMode playingMode);
    Routine PostSessionModes(PlayingMode playingMode);
    void showTimeInterval();

    // In LevelRuleTurn.cpp: the modes of one move.
    Routine BeginTurn();
    Routine WaitForMove();
    Routine RunBoosters();
    Routine FollowMove();
    Routine RunReactions();
    Routine CheckMovesLeft();
    Routine EnsureAMove();
    Routine FinishTurn();

    // In LevelRuleEnding.cpp: the modes that end a level.
    Routine CheckTargets();
    Routine FireLeftoverBombs();
    Routine PlayBonus();
    Routine Win();
    Routine Lose();

    PlayingMode mode_ = PlayingMode::NA;
    /// Real time of the last change of mode.
    double lastTime_ = 0;
    MoveReactions reactions_;
    Handle<CompleteBonus> bonus_;
};

} // namespace lorimel
