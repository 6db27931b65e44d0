/// What is seen and heard at one kind of match event: a row of the table "effectandsound", by name.
///
///     constexpr MatchCue kCracks = MatchCue::Named("Egg.Cracks");
///     kCracks.PlaySound();
///     Show(kCracks.EffectName());
///
/// Code names its cues only from the list below, which the content check holds against the table, so that a row that
/// goes missing fails the build of the content rather than silence the game. A cue without a row is silent and names
/// no effect.
#pragma once

#include "gamedata/family/Sound.h"

#include <span>
#include <string>
#include <string_view>

namespace lorimel {

/// A cue of the code: where it is used, and the id of its row.
struct NamedCue {
    std::string_view name;
    int id;
};

class MatchCue {
public:
    /// The cue of that name in `MatchCue::All`; another name does not compile.
    static consteval MatchCue Named(std::string_view name);
    /// A row that content names, as a clip event does.
    static MatchCue FromRow(int id) { return MatchCue{id}; }
    /// Every cue that code names.
    static constexpr std::span<const NamedCue> All();

    constexpr int Id() const { return id_; }
    bool Exists() const;

    /// The effect's template; empty for none.
    const std::string& EffectName() const;
    Sound SoundId() const;
    void PlaySound() const;

private:
    constexpr explicit MatchCue(int id) : id_{id} {}

    int id_;
};

/// By the file and the constant that use them. Several uses may share a row.
inline constexpr NamedCue kMatchCues[] = {
    {"BombsBonus.Spark", 1},
    {"BombsBonus.PowerUpFlash", 3},
    {"MatchClickRuleTaps.PowerUpFlash", 3},
    {"LevelHelper.FlyingCoin", 4},
    {"AddBombBooster.BombPlaced", 5},
    {"GameBuyItemPanelController.CoinsSpent", 5},
    {"LevelOpening.FrontBoosterPlaced", 5},
    {"WinStreekMgr.BoosterPlaced", 5},
    {"AddMoveBooster.MoveAdded", 6},
    {"LevelRuleEnding.ExtraMovesTaken", 6},
    {"AnchorBooster.Anchor", 7},
    {"BombBooster.Keg", 8},
    {"Cannon.Cannon", 9},
    {"GloveBooster.Glove", 10},
    {"IMixableChipMix.PowerUp", 11},
    {"MatchClickRuleTaps.PowerUpSound", 11},
    {"GrayBomb.Blast", 12},
    {"HorVCrossGrayBomb.LaunchAcross", 13},
    {"TapEffects.RowRocket", 13},
    {"ColorBeams.Orb", 14},
    {"ColorBeams.Beam", 15},
    {"ColorBeams.Glow", 16},
    {"ColorBeams.Sparks", 17},
    {"NodeGrayBomb.ChipHit", 17},
    {"TapEffects.FullScreenBlast", 17},
    {"NodeGrayBomb.ClosingBurst", 18},
    {"BalloonChip.Pop", 19},
    {"IngredientChip.Collected", 20},
    {"Box.Breaks", 21},
    {"Box.Splinters", 22},
    {"Bubble.Pops", 23},
    {"Bulb.Bursts", 24},
    {"CanTower.CanFalls", 25},
    {"ColorBalloon.Pop", 26},
    {"ColorBox.Breaks", 27},
    {"Egg.Cracks", 28},
    {"Egg.Hatches", 29},
    {"Honey.Splashes", 30},
    {"HoneyPot.Breaks", 31},
    {"IceBubble.Cracks", 32},
    {"IronBox.Breaks", 33},
    {"IronCage.Breaks", 34},
    {"RainbowHorseChip.SetFree", 35},
    {"RainbowSheep.Shorn", 36},
    {"Shell.Opens", 37},
    {"Shell.Pearl", 38},
    {"MatchClickRuleTaps.GroupPops", 39},
    {"SimpleChip.Pop", 39},
    {"Slime.Spreads", 40},
    {"Slime.Splats", 41},
    {"IChip.BombChain", 42},
    {"HorVCrossGrayBomb.LaunchUpright", 43},
    {"TapEffects.ColumnRocket", 43},
    {"TargetCounter.Counted", 44},
    {"Bulb.LightsUp", 45},
    {"ColorBox.Splinters", 46},
    {"RainbowSheep.Leaves", 47},
    {"GameTargetPanelController.GoalsComeIn", 48},
    {"GameTargetPanelController.GoalsLeave", 49},
    {"TapEffects.BigExplosionMix", 52},
    {"CrossExplosionMix.RocketCross", 53},
    {"TapEffects.CrossExplosionMix", 53},
    {"TapEffects.CrossBigExplosionMix", 54},
    {"TapEffects.FullScreenExplosionMix", 55},
    {"TriggerChip.PopsUp", 56},
    {"BoardShuffle.Shuffle", 58},
    {"AllGoalCompletePanelController.LevelComplete", 59},
    {"SodaBottle.BottleLifts", 60},
    {"Watermelon.Cut", 61},
    {"Watermelon.Bursts", 62},
    {"DiscolorElement.Changes", 63},
    {"DiscolorElement.Leaves", 64},
    {"Hydrant.LeftJet", 65},
    {"Hydrant.SpraySound", 65},
    {"Hydrant.FillSound", 66},
    {"Hydrant.TopJet", 66},
    {"Hydrant.RightJet", 67},
    {"Hydrant.Drop", 68},
    {"GlassPile.Breaks", 69},
    {"GlassPile.Foams", 70},
    {"BalloonWall.LampGoesOut", 71},
    {"BalloonWall.Falls", 72},
    {"HomochromyBookrack.BookLifts", 73},
};

constexpr std::span<const NamedCue> MatchCue::All()
{
    return kMatchCues;
}

consteval MatchCue MatchCue::Named(std::string_view name)
{
    for (const NamedCue& cue : kMatchCues) {
        if (cue.name == name)
            return MatchCue{cue.id};
    }
    throw "there is no cue of that name in kMatchCues";
}

} // namespace lorimel
