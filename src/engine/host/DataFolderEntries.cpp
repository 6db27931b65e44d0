/*
 * Lists what may lie in the data folder and mends a folder whose entries are of the wrong kind,
 * too long or shared. Paths are split into steps and matched against the list in order, and the
 * entry found gives the kind and length that the mending holds the path to. Mending has two
 * passes: a short one over the entries that name a single path, and a walk over everything else,
 * which skips what the first has dealt with. The walk may run beside the code that uses the files,
 * so it judges again under a lock before it changes an entry's place or contents.
 */
#include "engine/host/DataFolderEntries.h"

#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/http/PeerLimits.h"

#include <fnmatch.h>
#include <sys/stat.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace lorimel {
namespace {

namespace fs = std::filesystem;

using enum EntryKind;

// Sizes are held in std::uintmax_t, for the 4 GiB allowed to the server's database is 4294967296,
// one more than 32 bits can hold.
constexpr std::uintmax_t kKiB = 1024;
constexpr std::uintmax_t kMiB = 1024 * kKiB;
constexpr std::uintmax_t kGiB = 1024 * kMiB;

constexpr std::string_view kSaveLoss =
    "the local save and the login; after logging in again the server's copy of the save is offered";
constexpr std::string_view kServerLoss = "the server's copy of each save, and what it keeps for purchases and mail; "
                                         "a new database is made, to which the local save is uploaded";
constexpr std::string_view kDownloadLoss =
    "nothing: the packaged copy takes its place, and the next update check fetches the server's if it differs";

// The first entry that matches a path names it, so patterns come after the names that they would also match.
constexpr DataFolderEntry kEntries[] = {
    {"lock", File, "the engine, to keep a second copy of the game out of the folder", true, true, "nothing", "home"},
    {"preferences.db", File, "the engine's preferences: the save, the login, settings and queued events", true, true,
     kSaveLoss, "home", 256 * kMiB},
    {"preferences.db-wal", File, "the preferences' journal, while the game runs", true, false,
     "the changes of the last moments", "home", 256 * kMiB},
    {"preferences.db-shm", File, "the index of the preferences' journal, while the game runs", true, false, "nothing",
     "home", 64 * kMiB},
    {"device-id", File, "the platform layer: the id that a guest logs in with", true, true,
     "nothing while the save holds its copy of the id, which mends it; with both lost, a new id is drawn, which the "
     "stored login ties to the account",
     "home", 4 * kKiB},
    {"owned-purchases.json", File, "the test store: purchases charged and not yet consumed", true, false,
     "purchases charged and not yet delivered", "ledger", 16 * kMiB},
    {"measurement.log", File, "the simulated attribution and analytics services, begun anew by each run and at 1 MiB",
     true, true, "nothing", "analytics"},
    {"remote-config.json", File, "nobody: a tester puts it there in place of the remote configuration service", false,
     false, "nothing: the defaults apply", "remote-config", 16 * kMiB},
    {"server", Folder, "the built-in server", true, true, kServerLoss, "home"},
    {"server/server.db", File, "the built-in server's database", true, true, kServerLoss, "home", 4 * kGiB},
    {"server/server.db-wal", File, "the server database's journal, while the game runs", true, false,
     "the server's changes of the last moments", "home", 4 * kGiB},
    {"server/server.db-shm", File, "the index of the server database's journal, while the game runs", true, false,
     "nothing", "home", 64 * kMiB},
    {"DownLoad", Folder, "the bundles' download folder, which holds one folder for the platform", true, true,
     kDownloadLoss, "room"},
    {"DownLoad/android", Folder, "the download folder: the bundles in use and the local manifest", true, true,
     kDownloadLoss, "room"},
    {"DownLoad/removed", Folder,
     "what is cleared from the download folder, moved here at once and removed in the background; gone once it is "
     "empty",
     true, false, "nothing: it was on its way out", "home"},
    {"DownLoad/android/Version.txt", File, "the local manifest: which bundles the folder holds, and their digests",
     true, true, kDownloadLoss, "room", 64 * kMiB},
    {"DownLoad/android/Share", Folder, "a picture that the player shares, on its way to the share sheet", true, false,
     "nothing", "share"},
    {"DownLoad/android/Share/*.jpg", File, "a picture that the player shares, on its way to the share sheet", true,
     false, "nothing: it is drawn again at the next share", "share", 64 * kMiB},
    {"DownLoad/android/pathfile.json", File, "the list of the decoration bundles that are fetched one by one", true,
     false, "nothing: it is fetched again", "home", 64 * kMiB},
    {"DownLoad/android/room_img", Folder, "pictures of rooms fetched from the server, named by their address's digest",
     true, false, "nothing: they are fetched again", "home"},
    {"DownLoad/android/room_img/*", File, "a picture of a room fetched from the server", true, false,
     "nothing: it is fetched again", "home", 64 * kMiB},
    {"DownLoad/android/*/remotedyn", Folder,
     "the decorations fetched one by one as pathfile.json lists them, emptied at each start", true, false,
     "nothing: they are fetched again", "home"},
    {"DownLoad/android/*/remotedyn/*", File, "a decoration fetched as pathfile.json lists it: a picture or a bundle",
     true, false, "nothing: it is fetched again when it is shown", "home", peer_limits::kMaxFetchedFileBytes},
    {"DownLoad/android/*.png", File, "a picture that development tools save", true, false,
     "that picture; the game never reads it back", "picture", 64 * kMiB},
    {"DownLoad/android/**/*.ab", File, "the bundles in use, copied from the package or downloaded", true, true,
     kDownloadLoss, "room", 2 * kGiB},
    {"DownLoad/android/**/*.temp", File, "a download in progress, resumed where it stopped", true, false,
     "the bytes of that download so far", "home"},
    {"DownLoad/android/**/+([a-z0-9_-])", Folder, "the folders of the bundles' names", true, true, kDownloadLoss,
     "room"},
    {"Shared", Folder, "the simulated share sheet", true, false, "the copies of pictures that were shared", "share"},
    {"Shared/*", File, "the simulated share sheet: a copy of each picture shared", false, false,
     "that copy of a picture that was shared; the game never reads it back", "share"},
    {"Logs", Folder, "logs that the game exports for its developers", true, false, "those logs", "logs"},
    {"Logs/*.txt", File, "a log that the game exports for its developers, one line at a time", true, false,
     "that log; the game only adds lines to it, and never reads it back", "logs"},
    {"HTTPCache", Folder, "the network file cache", true, false, "nothing: files are fetched again", "home"},
    {"HTTPCache/*", File, "a file fetched by the network file cache", true, false, "nothing: it is fetched again",
     "home"},
    {"Resources", Folder, "the plug-in configuration that development tools write", true, false, "nothing", "plugins"},
    {"Resources/PluginsConfig.txt", File, "the plug-in configuration that development tools write", true, false,
     "nothing: the packaged one applies, and the game never reads it back", "plugins", 16 * kMiB},
    {"TestConfig", Folder, "nobody: a tester's tables for development builds", false, false,
     "nothing: the packaged tables apply", "dev-tables"},
    {"TestConfig/*.json", File, "nobody: a tester's table for development builds", false, false,
     "nothing: the packaged table applies", "dev-tables", 64 * kMiB},
    {"Export", Folder, "the level editor of development builds", true, false, "the levels drawn in the editor",
     "editor"},
    {"Export/**/*.json", File, "the level editor of development builds: a level", true, false, "that level", "editor",
     64 * kMiB},
    {"Export/**/+([A-Za-z0-9_-])", Folder, "the level editor of development builds", true, false,
     "the levels drawn in the editor", "editor"},
    {"**/*.part", File, "a file being written, which replaces the file of its name once it is whole", true, false,
     "nothing: the file of its name stays as it was", "home"},
};

// Kept out of kEntries, so that Find never gives it and no pass over the list can set the whole
// data folder aside.
constexpr DataFolderEntry kItself = {".",   Folder, "the player, or --data-dir: where all the rest lies",
                                     false, true,   "everything: the game starts as for a new player",
                                     "home"};

// Pattern and path must run out together: "Logs" does not match "Logs/a.txt", nor the other way
// round.
bool MatchSteps(std::span<const std::string> pattern, std::span<const std::string> steps)
{
    if (pattern.empty())
        return steps.empty();
    if (pattern.front() == "**")
        return MatchSteps(pattern.subspan(1), steps) || (!steps.empty() && MatchSteps(pattern, steps.subspan(1)));
    // fnmatch sees one step at a time, so "*" cannot reach across a slash. FNM_EXTMATCH, a GNU
    // extension, is what gives "+(...)" its meaning. Without FNM_PERIOD, "*" also matches names
    // that begin with a dot.
    return !steps.empty() && ::fnmatch(pattern.front().c_str(), steps.front().c_str(), FNM_EXTMATCH) == 0 &&
           MatchSteps(pattern.subspan(1), steps.subspan(1));
}

std::vector<std::string> Steps(const fs::path& path)
{
    std::vector<std::string> steps;
    for (const fs::path& step : path)
        steps.push_back(step.string());
    return steps;
}

/// The steps of each entry's path, in the order of the list: split once, for a walk asks of every file it meets.
const std::vector<std::vector<std::string>>& EntrySteps()
{
    // A local static is initialised once even when several threads arrive together, which matters
    // because the walk may run off the main thread.
    static const std::vector<std::vector<std::string>> steps = [] {
        std::vector<std::vector<std::string>> all;
        for (const DataFolderEntry& entry : kEntries)
            all.push_back(Steps(fs::path{entry.path}));
        return all;
    }();
    return steps;
}

/// What no file or folder of the game's can be: nothing that the game may read, or write in place.
bool IsNoFileAtAll(const fs::path& path)
{
    // A path that is gone by now gives false, as there is nothing left to set aside.
    struct stat status{};
    if (::lstat(path.c_str(), &status) != 0)
        return false;
    // stat overwrites the link's status with its target's, so the last line judges what the link
    // leads to: a link to a plain file passes, a link to a FIFO does not.
    if (S_ISLNK(status.st_mode) && ::stat(path.c_str(), &status) != 0)
        return true;
    return !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode);
}

/// What another part of the game has set aside or removed meanwhile needs nothing more.
void SetAsideLogged(const fs::path& path)
{
    try {
        SetAside(path);
    } catch (const fs::filesystem_error& error) {
        if (error.code() != std::errc::no_such_file_or_directory)
            Log::Error("{} cannot be used, and cannot be set aside: {}", path.string(), error.code().message());
    }
}

} // namespace

// The list is constant, so this span and the pointers and references that Find and Named give stay
// valid for the whole run.
std::span<const DataFolderEntry> DataFolderEntries::All()
{
    return kEntries;
}

const DataFolderEntry& DataFolderEntries::Itself()
{
    return kItself;
}

// Looking for these two characters is enough: the bracketed sets in the list stand only inside
// "+(...)", and "**" is found by its first star.
bool DataFolderEntries::IsPattern(std::string_view path)
{
    return path.find_first_of("*+") != std::string_view::npos;
}

bool DataFolderEntries::Matches(std::string_view pattern, const fs::path& relative)
{
    // Normalised first, so that "Logs/../Shared" is matched as "Shared". The pattern is taken as
    // it is written.
    return MatchSteps(Steps(fs::path{pattern}), Steps(relative.lexically_normal()));
}

const DataFolderEntry* DataFolderEntries::Find(const fs::path& relative)
{
    const std::vector<std::string> steps = Steps(relative.lexically_normal());
    const std::vector<std::vector<std::string>>& patterns = EntrySteps();
    // The order decides between several matches: "DownLoad/android/room_img" fits its own entry
    // and also the later pattern for the folders of bundles' names, and must get its own. The
    // index serves both lists, so they must keep the same order.
    for (std::size_t index = 0; index < patterns.size(); ++index) {
        if (MatchSteps(patterns[index], steps))
            return &kEntries[index];
    }
    return nullptr;
}

const DataFolderEntry& DataFolderEntries::Named(std::string_view path)
{
    for (const DataFolderEntry& entry : kEntries) {
        if (entry.path == path)
            return entry;
    }
    throw std::logic_error("the data folder has no entry " + std::string{path});
}

fs::path DataFolderEntries::PathOf(std::string_view path)
{
    return Application::DataFolder() / Named(path).path;
}

std::optional<FileFailure> DataFolderEntries::MakeFoldersFor(const fs::path& file)
{
    const fs::path folder = file.parent_path().lexically_normal();
    const fs::path& data = Application::DataFolder();
    // With /d as the data folder, /d/Logs gives "Logs" and /d gives ".", both inside, while /e
    // gives "../e", outside. An absolute path against a relative one gives an empty path, which
    // also counts as outside.
    const fs::path inData = folder.lexically_relative(data);
    if (!data.empty() && !inData.empty() && *inData.begin() != "..")
        return MakeFolder(folder, data);
    std::error_code error;
    // A folder that exists already is no error here.
    fs::create_directories(folder, error);
    return error ? std::optional{FileFailure{folder, error}} : std::nullopt;
}

void DataFolderEntries::MendListed(const fs::path& folder)
{
    // The list names a folder before what lies in it, so "server" is put right before
    // "server/server.db" is looked at. A new entry must keep to that. A failure is logged and the
    // next entry still gets its turn.
    for (const DataFolderEntry& entry : kEntries) {
        if (IsPattern(entry.path))
            continue;
        const fs::path path = folder / entry.path;
        if (const std::optional<FileFailure> failure = MakeWayFor(path, entry.kind, folder, entry.largest))
            Log::Error("{} cannot be used, and cannot be set aside: {}", failure->path.string(),
                       failure->error.message());
    }
}

// Visits a folder before its contents and does not go into folders reached through links. The
// calls that take `error` report a failure there instead of throwing, and a failure ends the walk.
std::size_t DataFolderEntries::MendBeneath(const fs::path& folder, std::stop_token stop)
{
    std::size_t looked = 0;
    std::error_code error;
    for (auto walk = fs::recursive_directory_iterator(folder, error);
         !error && !stop.stop_requested() && walk != fs::recursive_directory_iterator(); walk.increment(error)) {
        // Counted before the skips below, so the result includes entries that were only passed
        // over.
        ++looked;
        const fs::path& path = walk->path();
        // Neither the damaged entry nor anything in it is touched, so it stays as it was when it
        // was set aside.
        if (IsSetAside(path.filename().string())) {
            walk.disable_recursion_pending();
            continue;
        }
        // Null for a path that the list does not name. Such a file or folder is left in place, and
        // only what can be no file at all is set aside.
        const DataFolderEntry* entry = Find(path.lexically_relative(folder));
        // Those were mended before the start went on, and their own code looks after them now.
        if (entry && !IsPattern(entry->path))
            continue;
        // Written as functions because each question is asked twice, first without the lock and
        // then under it; a stored answer could be out of date by the second time.
        const auto isWrong = [&] {
            return entry ? !IsUsableAs(path, entry->kind, entry->largest) : IsNoFileAtAll(path);
        };
        const auto isShared = [&] { return entry && NeedsOwnCopy(path); };
        if (isWrong() || isShared()) {
            // Judged again and mended as one, for the code that uses the entry may have met it meanwhile. Only then:
            // held for every entry, the lock would keep that code waiting beside a million logs.
            const std::unique_lock held = HoldSettingAside();
            if (isWrong()) {
                // The walk must not go down into a folder that is about to be moved from this
                // path.
                walk.disable_recursion_pending();
                SetAsideLogged(path);
                // Skips the closing below: the path no longer names what was judged, and may
                // already name a new file.
                continue;
            }
            // Asked again under the lock, as the code that uses the entry may have taken its own
            // copy meanwhile.
            if (isShared()) {
                if (const std::optional<FileFailure> failure = TakeOwnCopy(path))
                    Log::Error("{} is not the game's alone, and cannot be copied: {}", failure->path.string(),
                               failure->error.message());
            }
        }
        // Comes after any copying, so that a new copy is closed as well. Entries that name a
        // single path were skipped above and do not get here.
        CloseToOthers(path);
    }
    return looked;
}

// The order matters: the walk passes over entries that name a single path, relying on them having
// been mended first.
void DataFolderEntries::MendAll(const fs::path& folder)
{
    MendListed(folder);
    MendBeneath(folder);
}

void DataFolderEntries::CloseToOthers(const fs::path& path)
{
    constexpr mode_t kOthers = S_IRWXG | S_IRWXO;
    struct stat status{};
    // A mode of 0644 becomes 0600 and 0755 becomes 0700; the mask 07777 drops the file type bits
    // that st_mode also carries. Links are ruled out by lstat because chmod would follow them and
    // change the target. A mode that is already closed is not written again.
    if (::lstat(path.c_str(), &status) == 0 && !S_ISLNK(status.st_mode) && (status.st_mode & kOthers) != 0)
        ::chmod(path.c_str(), status.st_mode & ~kOthers & 07777);
}

} // namespace lorimel
