// What the game's services do with the files that they keep in the data folder, called as their features call them:
// the remote configuration, the share sheet, the level editor, the developers' logs and pictures, and the plug-in
// configuration that development tools write.
#include "drive/commands/Command.h"

#include "ads/plugins/PluginsInfoManager.h"
#include "engine/core/Files.h"
#include "engine/host/DataFolderEntries.h"
#include "engine/render/Texture.h"
#include "framework/assets/AssetUtil.h"
#include "framework/util/ColorUtils.h"
#include "gamedata/pictures/ShareUtils.h"
#include "match/board/editor/LevelEditorAssistant.h"
#include "match/board/editor/WorldLoader.h"
#include "platform/RemoteConfig.h"
#include "sdk/core/ChangeableConfig.h"
#include "sdk/online/bundles/FilePathTools.h"

#include <fmt/format.h>

#include <set>

namespace lorimel::drive {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kJpegStart = "\xff\xd8";
constexpr std::string_view kPngStart = "\x89PNG";

/// A picture small enough to be written at once, with a colour in each corner.
Texture Picture()
{
    constexpr int kSide = 8;
    std::vector<Color32> pixels(kSide * kSide, Color32{31, 165, 168, 255});
    pixels.front() = Color32{242, 97, 75, 255};
    pixels.back() = Color32{255, 197, 49, 255};
    return Texture{kSide, kSide, std::move(pixels)};
}

/// Empty when the file at `path` is a plain file that begins with `start`; else what it is.
std::string Objection(const fs::path& path, std::string_view start)
{
    std::error_code none;
    if (!fs::is_regular_file(fs::symlink_status(path, none)))
        return fmt::format("{} is no plain file", path.string());
    if (!ReadFile(path).value_or("").starts_with(start))
        return fmt::format("{} does not hold what was written", path.string());
    return {};
}

/// The remote configuration, fetched as the game fetches it: a key that neither the service nor a tester's file
/// gives a value has its default.
void RemoteConfigValue(Driver& driver, const Arguments& arguments)
{
    const std::string& key = arguments.Text(0);
    const std::string expected = arguments.Rest(1);
    ChangeableConfig& config = ChangeableConfig::Instance();
    if (!config.AddChangeableConfig(key, expected) || !config.FetchDataAsync())
        throw Failure("the remote configuration service is not ready");
    driver.Insist([] {
        return RemoteConfig::Instance().LastFetchStatus() == RemoteConfig::FetchStatus::Pending
                   ? std::string{"the fetch of the remote configuration has not ended"}
                   : std::string{};
    });
    const std::string value = config.GetRemoteStringValue(key).value_or("");
    if (value != expected)
        throw Failure(fmt::format("{} is \"{}\", not \"{}\"", key, value, expected));
}

std::set<fs::path> SharedCopies()
{
    std::set<fs::path> copies;
    std::error_code none;
    for (const fs::directory_entry& entry : fs::directory_iterator(DataFolderEntries::PathOf("Shared"), none))
        copies.insert(entry.path());
    return copies;
}

/// A picture shared as the game shares one: it is written to the download folder and reaches the share sheet, which
/// keeps a copy of it.
void SharePicture(Driver& driver, const Arguments&)
{
    const std::set<fs::path> before = SharedCopies();
    Texture picture = Picture();
    ShareUtils::ShareImg(picture, "My room", "Look!", "Lorimel");
    driver.Step();
    std::vector<fs::path> added;
    std::ranges::set_difference(SharedCopies(), before, std::back_inserter(added));
    if (added.size() != 1)
        throw Failure(fmt::format("the share sheet kept {} new copies, not one", added.size()));
    if (const std::string objection = Objection(added.front(), kJpegStart); !objection.empty())
        throw Failure(objection);
}

/// A level drawn in the editor: the designs drawn before are listed, the new one is exported beside them, and the list
/// and the editor's opening by id both find it.
void EditLevel(Driver&, const Arguments& arguments)
{
    const int id = arguments.Integer(0);
    const auto listed = [id] { return std::ranges::count(WorldLoader::getAllLevelDesigns(), id, &LevelDesign::ID); };
    listed();
    LevelDesign design = LevelEditorAssistant::NewLevelDesign();
    design.ID = id;
    WorldLoader::WriteData(design);
    if (const auto count = listed(); count != 1)
        throw Failure(fmt::format("the editor lists {} levels of id {}, not one", count, id));
    const std::optional<LevelDesign> opened = LevelEditorAssistant::GetLevelDesignFromJson(id);
    if (!opened || opened->ID != id || opened->slots.size() != design.slots.size())
        throw Failure(
            fmt::format("the editor does not open {} as it was exported", WorldLoader::DesignFile(id).string()));
}

/// A line that the game exports for its developers reaches the end of its log.
void ExportLogLine(Driver&, const Arguments& arguments)
{
    const std::string line = arguments.Rest(1);
    AssetUtil::ExportLog(line, arguments.Text(0));
    const fs::path file = DataFolderEntries::PathOf("Logs") / (arguments.Text(0) + ".txt");
    if (!ReadFile(file).value_or("").ends_with(line + "\n"))
        throw Failure(fmt::format("{} does not end with the line", file.string()));
}

/// A picture saved by development tools in the download folder.
void SavePicture(Driver&, const Arguments& arguments)
{
    ColorUtils::SaveTexture2DToPNG(Picture(), arguments.Text(0));
    const fs::path file = fs::path{FilePathTools::PersistentFolderPathPlatform()} / arguments.Text(0);
    if (const std::string objection = Objection(file, kPngStart); !objection.empty())
        throw Failure(objection);
}

/// The plug-in configuration, written by development tools to the data folder as the packaged one reads.
void SavePluginConfig(Driver&, const Arguments&)
{
    const std::optional<PluginConfigInfo>& config = PluginsInfoManager::Instance().m_ConfigInfo;
    if (!config)
        throw Failure("the packaged plug-in configuration was not read");
    PluginsInfoManager::SaveToResourceJson(*config);
    const fs::path file = DataFolderEntries::PathOf("Resources/PluginsConfig.txt");
    if (ReadFile(file) != PluginsInfoManager::Encipher(*config))
        throw Failure(fmt::format("{} does not hold the configuration", file.string()));
}

} // namespace

std::vector<Command> ReaderCommands()
{
    return {
        {"remote-config KEY VALUE...",
         "the remote configuration, given VALUE as the default of KEY and fetched as the game fetches it, gives KEY "
         "that value",
         RemoteConfigValue},
        {"share-picture", "shares a picture as the game does; the share sheet keeps one new copy", SharePicture},
        {"edit-level ID", "exports a new level of that id from the level editor, which lists it and opens it",
         EditLevel},
        {"export-log NAME LINE...", "exports a line to the developers' log NAME, which ends with it", ExportLogLine},
        {"save-picture NAME", "saves a picture as development tools do, in the download folder", SavePicture},
        {"save-plugin-config", "writes the plug-in configuration as development tools do", SavePluginConfig},
    };
}

} // namespace lorimel::drive
