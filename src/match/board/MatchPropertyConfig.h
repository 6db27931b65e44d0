/*
 * Holds the asset folders and path prefixes that the match code joins with names to load things.
 * Two lists depend on their order: `Match_Res_Paths` runs parallel to `ContentType`, and
 * MatchGameSystem takes the last of `templatePathRoot` for the shared items. Some paths end in a
 * slash and others do not, so look at the entry before joining a name to it.
 */
#pragma once

#include "framework/singleton/CommonSingleton.h"

#include <array>
#include <string>

namespace lorimel {

/// Where the match module's assets lie.
struct MatchPropertyConfig final : CommonSingleton<MatchPropertyConfig> {
    /// The editor's level files, under the data folder.
    static constexpr const char* Design_ParentPath = "Export/UI/Match3Submodule/Export/levels/Design/";
    // Has no slash at the end, unlike the path below.
    static constexpr const char* Match_Game_Texture_Path = "MatchCommon/MatchCommon";
    // Ends in a slash, so a name can follow directly.
    static constexpr const char* Task_Texture_Path = "TaskIcon/";

    /// The folder of each `ContentType`.
    static constexpr std::array Match_Res_Paths{
        "UI/Match3Submodule/Export/Match/LevelPrefabs/Feature/",
        "UI/Match3Submodule/Export/Match/LevelPrefabs/Bonus/",
        "UI/Match3Submodule/Export/Match/LevelPrefabs/TargetCounter/",
        "UI/Match3Submodule/Export/Match/LevelPrefabs/Mixes/",
        "UI/Match3Submodule/Export/Match/LevelPrefabs/Goal/",
        "UI/Match3Submodule/Export/Match/LevelPrefabs/Booster/",
        "UI/Match3Submodule/Export/Match/LevelPrefabs/CollectionEffect/",
        "UI/Match3Submodule/Export/Match/LevelPrefabs/Effects/",
        "UI/Match3Submodule/Export/Match/Main/",
        "UI/Match3Submodule/Export/UIComponent/",
        "UI/Match3Submodule/Export/UI/Item/",
        "UI/Match3Submodule/Export/Animation/",
        "UI/Match3Submodule/Export/Texture/chapterScene/",
    };

    /// Searched in this order for an effect.
    const std::array<std::string, 6> match_Game_Effect_Paths{
        "UI/Match3Submodule/Export/Match/LevelPrefabs/Feature",
        "UI/Match3Submodule/Export/Match/LevelPrefabs/CollectionEffect",
        "UI/Match3Submodule/Export/Effect/FeatureEffect",
        "UI/Match3Submodule/Export/Effect/MatchEffect",
        "UI/Match3Submodule/Export/Effect/UIEffect",
        "UI/Match3Submodule/Export/Effect/BoosterEffect",
    };
    /// Windows, pop-up tips, and the items that windows have in common.
    const std::array<std::string, 3> templatePathRoot{
        "UI/Basic/UIPrefabs",
        "UI/Match3Submodule/Export/UI/PopupTip",
        "UI/Match3Submodule/Export/UI/Item",
    };

    // This and the next two have no slash at the end, so whoever joins a name adds it, as in
    // "UI/Basic/Audios/BGM/" and then the name.
    const std::string music_prefix = "UI/Basic/Audios/BGM";
    const std::string sound_prefix = "UI/Basic/Audios/Sound";
    // The sibling of the "Design" folder above, under the same "levels" folder.
    const std::string level_prefix = "UI/Match3Submodule/Export/levels/Release";
    // Unlike its neighbours it ends in a slash, so the name follows directly and a further slash
    // would be doubled.
    const std::string chip_prefix = "UI/Match3Submodule/Export/Texture/Feature/SimpleChip/Helpers/";
    const std::string guide_prefix = "UI/Match3Submodule/Export/guide";
};

} // namespace lorimel
