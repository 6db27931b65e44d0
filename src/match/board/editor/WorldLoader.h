#pragma once

#include "match/board/editor/LevelItem.h"
#include "match/board/level/LevelDesign.h"

namespace lorimel {

/// The level designers' files in the data folder: designs named "LevelItem_ID.json" anywhere in the tree, and world
/// folders "World_N" of files "Level_N.json". Reading a malformed design throws FormatError, and a write that fails
/// throws too.
class WorldLoader {
public:
    using Paths = std::vector<std::filesystem::path>;

    static constexpr const char* World_prefix = "World_";
    static constexpr const char* json_subfix = ".json";

    /// Ends with a slash.
    static std::filesystem::path Root();
    static std::filesystem::path DesignFile(int id);
    static void WriteData(const LevelDesign& design);
    /// A level file of the editor's, read whole; one that does not read as a level is set aside and gives nothing, and
    /// an empty one is a level not yet drawn.
    static std::optional<std::string> ReadLevel(const std::filesystem::path& file);

    /// Lists the tree's design files into the two members below. The first file of an id wins.
    static const std::vector<LevelItem>& getAllLevelFileInfo();
    static std::vector<LevelItem> GetLevelFile(const std::filesystem::path& folder);

    static std::string getName(const std::string& filepath);
    /// Empty unless it is the name of a design file.
    static std::string getIdFromName(const std::string& name);

    static LevelDesign fromLevelFile(LevelItem& item);
    static LevelItem fromLevelDesign(const LevelDesign& design);

    /// Every file that is not empty, world levels too.
    static std::vector<LevelDesign> getAllLevelDesigns() { return GetLevelDesign(Root()); }
    static std::vector<LevelDesign> GetLevelDesign(const std::filesystem::path& folder);
    /// Only the designs that have weighted sub-groups. A folder without files of its own is not searched further.
    static std::vector<LevelDesign> GetAllLevelDataJson();
    static std::vector<std::string> GetLevelData(const std::filesystem::path& folder);

    static Paths GameWorlds();
    static Paths LevelsInWorld(int world);
    /// Gives the new world's number.
    static int CreateWorld();
    static void CreateLevel(int world, int level, std::string_view text);
    /// An empty one, after the last.
    static void CreateLevel(int world);
    static std::optional<std::string> GetWorldLevel(int world, int level);

    static inline std::map<int, LevelItem> allLevelFileInfos;
    static inline std::vector<LevelItem> fileInfolist;
};

} // namespace lorimel
