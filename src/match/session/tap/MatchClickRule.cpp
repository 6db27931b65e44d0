/*
 * Turns input into taps, chooses colours for new chips, and keeps the hints in step with the
 * board. Both a touch and an automatic move end in Tap, so the same checks in Match apply to them.
 * StatusCheck polls Slot::dirty once a frame and redraws the hints from combinations_, which
 * Initialize has to fill first.
 */
#include "match/session/tap/MatchClickRule.h"

#include "match/board/kit/Chance.h"
#include "match/session/ControlAssistant.h"
#include "match/session/SessionInfo.h"
#include "match/session/bot/MovesConfig.h"
#include "match/session/bot/MovesFinder.h"

namespace lorimel {

void MatchClickRule::Initialize()
{
    matching = false;
    combinations_.SetCombinations();
    LevelRule::Initialize();
}

void MatchClickRule::Control(bool isBegan, bool isPress, bool isOverUi, Vec2 point)
{
    if (!isBegan || isOverUi)
        return;
    if (const Handle<Slot> slot = ControlAssistant::TappableSlotAt(point))
        Tap(slot);
}

void MatchClickRule::Control(int type)
{
    if (GetMode() != PlayingMode::Wait)
        return;
    const std::optional<Move> move = type == MovesConfig::kBestMove
                                         ? MovesFinder::GetBestMove(RemainMoves <= SessionInfo::kLastMoves)
                                         : MovesFinder::GetRandomMove();
    if (move) {
        Tap(move->clickSlot);
        return;
    }
    // A board without a move when the last still settles is shuffled only once it has settled.
    if (matching)
        return;
    MatchLogError("best move is not exist,clickSlot is null");
    // The last and the first move are the best one by other names, so a board without it has neither.
    Log("Last move is null");
    Log("First move is null");
    SetMode(PlayingMode::Shuffle);
}

bool MatchClickRule::IsThereAnyMoves() const
{
    return HasTappablePair();
}

bool MatchClickRule::IsThereAnySolutions() const
{
    return HasTappablePair() || HasTappableBomb();
}

std::optional<LevelRule::Colors> MatchClickRule::ColorGeneration(const Colors& colors, const NearColors& nears,
                                                                 GenerationType type) const
{
    Colors choices = colors;
    switch (type) {
    case GenerationType::AllUnkonwn:
        // Colours that match a straight neighbour are struck out, so that the new chip starts no
        // pair: with red, blue and green allowed and red to the left, blue and green remain.
        for (const auto& [side, near] : nears) {
            if (IsStraight(side))
                std::erase_if(choices, [near](ItemColor color) { return IsMatchWith(color, near); });
        }
        return choices;
    case GenerationType::EvenSlots:
    case GenerationType::OddSlots:
        for (const auto& [side, near] : nears) {
            // The neighbours' colours serve only when no colours were given, each listed once
            // however many neighbours show it.
            if (colors.empty() && std::ranges::find(choices, near) == choices.end())
                choices.push_back(near);
        }
        return Colors{GetRandom(choices)};
    default:
        return std::nullopt;
    }
}

Routine MatchClickRule::StatusCheck()
{
    for (;;) {
        // Once the target is reached the flag stays up and the hints are left alone.
        if (Slot::dirty && !targetIsReached) {
            // Lowered before the work, so that a change made during it brings another round in the
            // next frame.
            Slot::dirty = false;
            hints_.HideBestMove();
            hints_.ShowHelpers(combinations_);
        }
        co_yield NextFrame{};
    }
}

Routine MatchClickRule::SessionModes(PlayingMode playingMode)
{
    if (playingMode != PlayingMode::TargetChecking)
        co_return;
    hints_.HideHelpers();
    hints_.HideBestMove();
    co_yield NextFrame{};
}

} // namespace lorimel
