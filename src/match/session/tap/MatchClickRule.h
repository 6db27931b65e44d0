#pragma once

#include "match/session/LevelRule.h"
#include "match/session/tap/BoardHints.h"
#include "match/session/tap/PowerUpTable.h"

namespace lorimel {

class IChip;
class Slot;
struct BombPair;

/// The rule of tap-to-blast: a tap clears a group of two or more touching chips of one colour, a large group leaves a
/// power-up behind, and a tap on a power-up sets it off, mixed with any that touch it.
class MatchClickRule final : public LevelRule {
public:
    void Initialize() override;
    void OnKill() override { matching = false; }

    void Control(bool isBegan, bool isPress, bool isOverUi, Vec2 point) override;
    void Control(int type) override;

    /// Answers a tap on the cell, as far as it is the player's turn. Guides are not asked.
    void Tap(const Handle<Slot>& slot) { StartRoutine(Match(slot)); }

    bool IsThereAnyMoves() const override;
    bool IsThereAnySolutions() const override;

    std::optional<Colors> ColorGeneration(const Colors& colors, const NearColors& nears,
                                          GenerationType type) const override;

    void showTheBestHelper() override { hints_.ShowBestMove(); }
    void HideTheBestHelper() override { hints_.HideBestMove(); }

private:
    /// Spends the move, and passes the turn on when it goes out of scope.
    class MoveInProgress;

    Routine StatusCheck() override;
    Routine SessionModes(PlayingMode playingMode) override;

    Routine Match(Handle<Slot> slot);
    Routine ClearGroup(Handle<Slot> tapped, std::vector<Handle<Slot>> group);
    Routine TapBomb(Handle<Slot> tapped);
    /// The tapped bomb is the first.
    Routine Mix(std::vector<Handle<Slot>> bombArea, std::vector<Handle<IChip>> bombs, BombPair pair);

    PowerUpTable combinations_;
    BoardHints hints_;
};

} // namespace lorimel
