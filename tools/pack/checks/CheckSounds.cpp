/*
 * Checks sounds in both directions: rows must lead to packed clips, and the sounds and cues that
 * the game names must have rows. The ids of global_sound are gathered first, because the
 * effectandsound rows are checked against them.
 */
#include "engine/audio/AudioClip.h"
#include "gamedata/family/MatchCue.h"
#include "gamedata/family/Sound.h"
#include "pack/Content.h"
#include "pack/checks/Checks.h"

namespace lorimel::pack {

namespace {

constexpr const char* kMusicFolder = "UI/Basic/Audios/BGM/";
constexpr const char* kSoundFolder = "UI/Basic/Audios/Sound/";

} // namespace

void CheckSounds(Content& content)
{
    std::set<int> ids;
    for (const TableRow& row : content.tables["global_sound"]) {
        // Insert returns the place of the id whether it is new or not.
        const int id = *ids.insert(row.fields.value("id", 0)).first;
        // Any type other than "music", even a missing one, is looked for among the sounds.
        const std::string folder = row.fields.value("sound_type", "") == "music" ? kMusicFolder : kSoundFolder;
        const std::string path = folder + row.fields.value("sound_name", "");
        if (!content.Has(AudioClip::kKind, path))
            content.problems.Report(row.source, "id " + std::to_string(id), "there is no sound " + path);
    }
    // Needs the complete set, so it can only follow the loop above.
    for (const EnumNames::Entry& sound : NamesOf(Sound{}).Entries()) {
        if (!ids.contains(static_cast<int>(sound.value)))
            content.problems.Report("tables/global_sound", fmt::format("id {}", sound.value),
                                    fmt::format("the game needs a row for its sound {}", sound.name));
    }

    std::set<int> cues;
    for (const TableRow& row : content.tables["effectandsound"]) {
        cues.insert(row.fields.value("id", 0));
        // A Sound_ID of 0 or none means that the cue has no sound.
        if (const int id = row.fields.value("Sound_ID", 0); id != 0 && !ids.contains(id))
            content.problems.Report(row.source, "Sound_ID " + std::to_string(id), "is no row of global_sound");
    }
    for (const NamedCue& cue : MatchCue::All()) {
        if (!cues.contains(cue.id))
            content.problems.Report("tables/effectandsound", "id " + std::to_string(cue.id),
                                    fmt::format("the game needs a row for its cue {}", cue.name));
    }
}

} // namespace lorimel::pack
