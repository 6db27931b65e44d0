#include "match/flow/MatchWarmUp.h"

#include "engine/render/Graphics.h"
#include "engine/ui/graphics/PreparePictures.h"
#include "framework/shell/GameBase.h"
#include "gamedata/family/MatchCue.h"
#include "match/board/scene/Content.h"
#include "sdk/online/bundles/ResourcesManager.h"

namespace lorimel::MatchWarmUp {
namespace {

using Kind = Content::ContentType;

/// What the curtain opens on: the view behind the board, the bars and the cells.
constexpr std::pair<const char*, Kind> kShownFirst[] = {
    {"BGCanvas", Kind::UIComponent},
    {"LevelMenuCanvas", Kind::UIComponent},
    {"Slot", Kind::Main},
};

Routine LoadOneAFrame()
{
    for (const auto& [name, kind] : kShownFirst) {
        co_yield NextFrame{};
        // Kept open as the level would keep them, though the home lets go of what it opens.
        ResourcesManager& resources = ResourcesManager::Instance();
        const bool keeps = resources.AlwaysCache();
        resources.SetAlwaysCache(true);
        const Handle<SceneObject> found = Content::GetTemplate(name, kind);
        resources.SetAlwaysCache(keeps);
        if (found)
            PreparePicturesOf(*found);
    }
}

/// A tap that clears a group, the chips bursting, and what they do on the way to their goals.
constexpr Sound kEveryTurnSounds[] = {Sound::GroupCleared, Sound::PieceFlies};
constexpr MatchCue kEveryTurnCues[] = {MatchCue::Named("SimpleChip.Pop"), MatchCue::Named("TargetCounter.Counted")};

} // namespace

void Start()
{
    if (Graphics::IsOpen())
        GameBase::Instance().StartRoutine(LoadOneAFrame());
}

void PrepareChips()
{
    if (const Handle<SceneObject> chip = Content::GetTemplate("SimpleChip", Kind::Feature))
        PreparePicturesOf(*chip);
}

void PrepareSounds()
{
    for (const Sound sound : kEveryTurnSounds)
        PrepareSound(sound);
    for (const MatchCue cue : kEveryTurnCues)
        PrepareSound(cue.SoundId());
}

} // namespace lorimel::MatchWarmUp
