/*
 * Walks the design folder and turns the paths it finds into level items, texts or parsed designs,
 * and writes designs and world levels back. Reads go through ReadLevel, which parses a text to
 * check it before handing it out, so callers that need the design parse the accepted text again.
 * File writes go through Write, which turns a reported failure into an exception. The two static
 * containers are filled by getAllLevelFileInfo alone, and fromLevelDesign looks in the map without
 * refreshing it, so the listing has to run first for known files to be found.
 */
#include "match/board/editor/WorldLoader.h"

#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/core/UsableFile.h"
#include "engine/host/Application.h"
#include "engine/host/DataFolderEntries.h"
#include "match/board/MatchPropertyConfig.h"
#include "match/board/level/LevelFile.h"

namespace lorimel {
namespace {

namespace fs = std::filesystem;
using Paths = WorldLoader::Paths;

/// By name; nothing for a folder that is not there.
Paths Entries(const fs::path& folder, fs::file_type type)
{
    Paths paths;
    std::error_code missing;
    // Given an error code, the constructor yields the end iterator for a folder it cannot open, so
    // the loop does not run and the list stays empty.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, missing)) {
        // symlink_status does not follow links, so a symbolic link counts as neither a file nor a
        // folder. This also keeps JsonFilesUnder from circling through a link to a parent folder.
        if (entry.symlink_status().type() == type)
            paths.push_back(entry.path());
    }
    // Directory iteration has no defined order. Sorting makes the choice among files with the same
    // id repeatable. The order is that of text, so "Level_10.json" comes before "Level_2.json".
    std::ranges::sort(paths);
    return paths;
}

enum class BareFolders { Enter, Skip };

/// A folder's own files come before those of its subfolders.
Paths JsonFilesUnder(const fs::path& folder, BareFolders bare = BareFolders::Enter)
{
    Paths files = Entries(folder, fs::file_type::regular);
    std::erase_if(files, [](const fs::path& file) { return file.extension() != WorldLoader::json_subfix; });
    // The test comes after the filter, so under Skip a folder that holds only other kinds of file
    // also counts as bare. The rule holds at each depth, the starting folder included.
    if (files.empty() && bare == BareFolders::Skip)
        return files;
    for (const fs::path& subfolder : Entries(folder, fs::file_type::directory))
        std::ranges::move(JsonFilesUnder(subfolder, bare), std::back_inserter(files));
    return files;
}

fs::path WorldFolder(int world)
{
    return WorldLoader::Root() / (WorldLoader::World_prefix + std::to_string(world));
}

fs::path WorldLevelFile(int world, int level)
{
    return WorldFolder(world) / fmt::format("Level_{}{}", level, WorldLoader::json_subfix);
}

void Write(const fs::path& file, std::string_view text)
{
    // The folders must exist before the file can be written. When making them fails, the write is
    // not tried and that first failure is the one reported.
    std::optional<FileFailure> failure = DataFolderEntries::MakeFoldersFor(file);
    if (!failure)
        failure = WriteWholeFile(file, text);
    if (failure)
        throw std::runtime_error(fmt::format("Cannot write {}: {}", failure->path.string(), failure->error.message()));
}

} // namespace

fs::path WorldLoader::Root()
{
    return Application::DataFolder() / MatchPropertyConfig::Design_ParentPath;
}

std::optional<std::string> WorldLoader::ReadLevel(const fs::path& file)
{
    // A design is found by the id in its file's name, so one that holds another id is another level's: the list would
    // show that level twice, and opening this one would open the other.
    const std::optional<int> named = ParseNumber<int>(getIdFromName(file.filename().string()));
    return ReadUsableFile(file, DataFolderEntries::Named("Export/**/*.json").largest,
                          [named](std::string_view text, std::string& why) {
                              // Empty text is let through before the parse, because
                              // CreateLevel(int) writes such files for new levels.
                              if (text.empty())
                                  return true;
                              try {
                                  const LevelDesign design = LevelFile::Read(text);
                                  // The id is compared only when the file's name yields a number;
                                  // otherwise whatever id the design holds is accepted.
                                  if (named && design.ID != *named) {
                                      why = fmt::format("it holds level {}, not {}", design.ID, *named);
                                      return false;
                                  }
                                  return true;
                              } catch (const std::exception& error) {
                                  // A parse error becomes the reason for refusing the file, so one
                                  // malformed design does not end a walk over the whole tree.
                                  why = error.what();
                                  return false;
                              }
                          });
}

fs::path WorldLoader::DesignFile(int id)
{
    return Root() / fmt::format("{}{}{}", LevelDesign::Level_prefix, id, json_subfix);
}

void WorldLoader::WriteData(const LevelDesign& design)
{
    // The path is built from the id alone, so the design lands directly under Root(), whichever
    // folder it was read from.
    Write(DesignFile(design.ID), LevelFile::Write(design));
}

const std::vector<LevelItem>& WorldLoader::getAllLevelFileInfo()
{
    // The returned reference is to this static list, so the next call replaces what an earlier
    // caller still holds.
    fileInfolist = GetLevelFile(Root());
    DebugUtil::Log("file count =={}", fileInfolist.size());
    // emplace leaves an existing entry alone, so without this clear the items of an earlier
    // listing would outlive a refresh. For the same reason the first of two files with one id
    // stays in the map, while the list keeps both.
    allLevelFileInfos.clear();
    for (const LevelItem& item : fileInfolist)
        allLevelFileInfos.emplace(*item.ID, item);
    return fileInfolist;
}

std::vector<LevelItem> WorldLoader::GetLevelFile(const fs::path& folder)
{
    std::vector<LevelItem> items;
    for (const fs::path& file : JsonFilesUnder(folder)) {
        // Items without an ID are dropped here, which is what lets getAllLevelFileInfo dereference
        // ID unchecked.
        if (LevelItem item{file, false}; item.ID)
            items.push_back(std::move(item));
    }
    return items;
}

std::string WorldLoader::getName(const std::string& filepath)
{
    if (filepath.empty() || filepath == MatchPropertyConfig::Design_ParentPath)
        return "levelItme_1001";
    return Split(filepath, '/').back();
}

std::string WorldLoader::getIdFromName(const std::string& name)
{
    const std::string_view prefix = LevelDesign::Level_prefix;
    // "LevelItem_12.json" loses its prefix to become "12.json", and the part before the first dot,
    // "12", is the id.
    return name.starts_with(prefix) ? Split(name.substr(prefix.size()), '.').front() : "";
}

LevelDesign WorldLoader::fromLevelFile(LevelItem& item)
{
    // The text is kept in the caller's item, so later calls parse it without touching the disk. A
    // file that was empty or refused leaves it empty and is read again next time.
    if (item.coutent.empty())
        item.coutent = ReadLevel(item.parent).value_or("");
    return LevelFile::Read(item.coutent);
}

LevelItem WorldLoader::fromLevelDesign(const LevelDesign& design)
{
    const auto listed = allLevelFileInfos.find(design.ID);
    // The result is a copy, so text that fromLevelFile stores in it does not reach the map. An
    // unlisted design gets an item for the path WriteData would use.
    return listed != allLevelFileInfos.end() ? listed->second : LevelItem{DesignFile(design.ID), false};
}

std::vector<LevelDesign> WorldLoader::GetLevelDesign(const fs::path& folder)
{
    std::vector<LevelDesign> designs;
    for (const fs::path& file : JsonFilesUnder(folder)) {
        // A refused file and an empty one both end up as empty text here, and both are passed
        // over.
        if (const std::string text = ReadLevel(file).value_or(""); !text.empty())
            designs.push_back(LevelFile::Read(text));
    }
    return designs;
}

std::vector<LevelDesign> WorldLoader::GetAllLevelDataJson()
{
    std::vector<LevelDesign> designs;
    std::ranges::transform(GetLevelData(Root()), std::back_inserter(designs), LevelFile::Read);
    return designs;
}

std::vector<std::string> WorldLoader::GetLevelData(const fs::path& folder)
{
    std::vector<std::string> texts;
    for (const fs::path& file : JsonFilesUnder(folder, BareFolders::Skip)) {
        // This is a plain search of the text, not of parsed fields. Empty text can't contain the
        // word, so it needs no test of its own.
        if (std::string text = ReadLevel(file).value_or(""); text.find("thisType") != text.npos)
            texts.push_back(std::move(text));
    }
    return texts;
}

Paths WorldLoader::GameWorlds()
{
    Paths worlds = Entries(Root(), fs::file_type::directory);
    for (const fs::path& world : worlds)
        DebugUtil::Log("fold == {}", world.string());
    return worlds;
}

Paths WorldLoader::LevelsInWorld(int world)
{
    Paths levels = Entries(WorldFolder(world), fs::file_type::regular);
    for (const fs::path& level : levels)
        DebugUtil::Log("file == {}", level.string());
    return levels;
}

int WorldLoader::CreateWorld()
{
    // Each folder directly under the root counts, whatever its name: with three there, the new
    // number is 4.
    const int world = static_cast<int>(GameWorlds().size()) + 1;
    fs::path folder = WorldFolder(world);
    if (fs::exists(folder))
        folder += "-copy";
    fs::create_directories(folder);
    return world;
}

void WorldLoader::CreateLevel(int world, int level, std::string_view text)
{
    Write(WorldLevelFile(world, level), text);
}

void WorldLoader::CreateLevel(int world)
{
    // Where the numbering has a gap, the count alone would name a level that exists.
    int level = static_cast<int>(LevelsInWorld(world).size()) + 1;
    // With levels 1 and 3 present the count gives 3, which is taken, so the new level becomes 4.
    while (fs::exists(WorldLevelFile(world, level)))
        ++level;
    CreateLevel(world, level, "");
}

std::optional<std::string> WorldLoader::GetWorldLevel(int world, int level)
{
    // This only reports; the read below still runs and decides the result.
    if (!fs::exists(WorldFolder(world)))
        DebugUtil::LogError("world not exists");
    return ReadLevel(WorldLevelFile(world, level));
}

} // namespace lorimel
