// The data folder, damaged in every way: each entry that the game keeps, against each kind of damage that applies to
// it, on a copy of a logged-in folder. A cell passes when the damaged start reaches a working home, or a message box
// that names the entry and offers a way on; when what the game could not use was set aside, not deleted, and nothing
// set aside earlier was touched; when the next start, the damage undone, reaches the home with the progress intact, and
// the journey that the entry names proves its reader. A damage of meaning, or two or three in sequence (the first of a
// pair also while the game runs), is not undone, and the server must still serve the same account with its progress;
// what each damage of a sequence left and the game set aside must stay, under a name of its own, through the later
// ones. Nothing may hang, and no exception may reach the engine.
//
//     data-folder-matrix --drive build/bin/lorimel-drive             # a sample, by a seed that changes each run
//     data-folder-matrix --drive build/bin/lorimel-drive --long      # every cell
//     data-folder-matrix --drive ... --seed 1234 --only device-id:fifo
//     data-folder-matrix --table                                     # the table of docs/faults.md
#include "matrix/Cells.h"

#include "drive/AccountHarms.h"
#include "drive/MeaningHarms.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/SetAside.h"
#include "engine/core/Strings.h"

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <fmt/format.h>
#include <fnmatch.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <set>
#include <thread>
#include <utility>

namespace {

using namespace lorimel;
using namespace lorimel::matrix;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kSampleCells = 36;
constexpr std::chrono::seconds kLongestRun{120};
/// Of game time, from the start to the home or a message box.
constexpr int kStartSeconds = 30;
/// Of game time, after damage done while the game runs: the save is written within a second.
constexpr int kPlayOnSeconds = 5;
/// Of game time, after a damage of meaning: the save goes up within 30 seconds, over the server's copy if the game
/// took what it met for the player's progress.
constexpr int kUploadSeconds = 35;
/// Longer than a login lives on the server: after a damage to a login, the start after is made again this much later,
/// with what the game stored.
constexpr int kLoginLapseSeconds = 31 * 24 * 60 * 60;
constexpr uid_t kSomebodyElse = 65534;
constexpr const char* kEarlierDamage = "an earlier damaged copy\n";
/// As the folder of the logged-in player holds it.
constexpr const char* kCoins = "4321";
constexpr const char* kLevel = "2";
/// Once a cell in a level has won it, as the bot plays it: the level's prize in coins, and the next level.
constexpr const char* kCoinsAfterAWin = "4355";
constexpr const char* kLevelAfterAWin = "3";

struct Options {
    fs::path drive;
    fs::path script = LORIMEL_MATRIX_SCRIPT;
    bool longForm = false;
    std::uint64_t seed = 0;
    int cells = kSampleCells;
    std::vector<std::string> only;
    bool keep = false;
    /// A picture of where the damaged start ended, in the cell's folder.
    bool shoot = false;
    /// The account of the logged-in folder's player, which every start after a cell must log in to.
    std::string player;
    /// The logins that the logged-in folder's server holds, by their refresh tokens, which a renewal keeps.
    std::vector<std::string> logins;
};

struct Run {
    bool passed = false;
    std::string output;
};

/// What stands at a path, to tell it again after a rename.
struct Identity {
    ino_t inode = 0;
    mode_t type = 0;

    static std::optional<Identity> Of(const fs::path& path)
    {
        struct stat status{};
        if (::lstat(path.c_str(), &status) != 0)
            return std::nullopt;
        return Identity{status.st_ino, static_cast<mode_t>(status.st_mode & S_IFMT)};
    }
    bool operator==(const Identity&) const = default;
};

std::string Read(const fs::path& file)
{
    return ReadFile(file).value_or("");
}

/// Plays lines on the folder, as somebody else where `asSomebodyElse` says so; killed when it takes too long.
Run Drive(const Options& options, const fs::path& folder, const std::vector<std::string>& lines, bool asSomebodyElse,
          const fs::path& log, bool development = false)
{
    std::vector<std::string> words = {options.drive.string(), "--data-dir", folder.string(), "--shots",
                                      (log.parent_path() / "shots").string()};
    if (development)
        words.emplace_back("--dev");
    for (const std::string& line : lines) {
        words.push_back("-e");
        words.push_back(line);
    }
    const pid_t child = ::fork();
    if (child == 0) {
        const int output = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ::dup2(output, STDOUT_FILENO);
        ::dup2(output, STDERR_FILENO);
        if (asSomebodyElse &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kSomebodyElse) != 0 || ::setuid(kSomebodyElse) != 0))
            ::_exit(126);
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    const Clock::time_point deadline = Clock::now() + kLongestRun;
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return {false, fmt::format("it hangs: still running after {} s\n{}", kLongestRun.count(), Read(log))};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0, Read(log)};
}

void CopyFolder(const fs::path& from, const fs::path& to)
{
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
}

void GiveToSomebodyElse(const fs::path& folder)
{
    [[maybe_unused]] const int own = ::lchown(folder.c_str(), kSomebodyElse, kSomebodyElse);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) [[maybe_unused]]
        const int each = ::lchown(entry.path().c_str(), kSomebodyElse, kSomebodyElse);
}

/// The last lines of a run's output, where it says why it failed.
std::string Tail(const std::string& output)
{
    constexpr std::size_t kLines = 6;
    if (output.empty())
        return "it printed nothing";
    std::size_t at = output.size();
    for (std::size_t lines = 0; lines <= kLines && at > 0; ++lines)
        at = output.rfind('\n', at - 1);
    return output.substr(at == std::string::npos ? 0 : at + 1);
}

/// Where the damaged entry went: still in its place, or set aside under the first name that was free.
std::string WhereItWent(const fs::path& path, const Identity& damaged, bool& inPlace)
{
    inPlace = Identity::Of(path) == damaged;
    if (inPlace)
        return {};
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (IsSetAside(name) && Identity::Of(entry.path()) == damaged)
            return {};
    }
    return "what was damaged is gone: it was deleted or written over, not set aside";
}

/// Empty when what a damaged start goes on with at `path`, after a harm that left it unable to save there, is its own:
/// of `user`, with no second name through which a write would reach a file outside the folder.
std::string Shared(const Cell& cell, const fs::path& path, uid_t user)
{
    struct stat status{};
    if ((cell.harm != Harm::ReadOnly && cell.harm != Harm::HardLink) || cell.WhileRunning() ||
        ::lstat(path.c_str(), &status) != 0)
        return {};
    if (status.st_uid != user)
        return fmt::format("{} is still another user's, so the game cannot save there", path.string());
    if (S_ISREG(status.st_mode) && status.st_nlink > 1)
        return fmt::format("{} still has a name outside the data folder, which the game's writes reach", path.string());
    return {};
}

/// Whether what a harm put in the entry's place while the game ran is still there, or set aside beside it; true for a
/// harm that puts nothing there.
bool KeptWhatItLeft(Harm harm, const fs::path& path)
{
    const bool putsSomething = harm == Harm::FolderForFile || harm == Harm::FileForFolder || harm == Harm::Fifo ||
                               harm == Harm::Socket || harm == Harm::LinkToZero || harm == Harm::DanglingLink ||
                               harm == Harm::LinkLoop;
    if (!putsSomething || drive::IsWhatItLeft(harm, path))
        return true;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path(), error)) {
        if (IsSetAside(entry.path().filename().string()) && drive::IsWhatItLeft(harm, entry.path()))
            return true;
    }
    return false;
}

/// Empty when a start on a data folder that cannot be used was refused in a box that names `given` and says what to
/// do; else why not.
std::string RefusedInABox(const Run& run, const fs::path& given)
{
    constexpr std::string_view kBox = "box: ";
    if (run.passed)
        return "the start went on with a data folder that cannot be used";
    for (const std::string& line : Split(run.output, '\n')) {
        if (!line.starts_with(kBox))
            continue;
        // The box breaks a path too long for a line after a slash.
        const auto unbroken = [](std::string text) {
            std::erase(text, ' ');
            return text;
        };
        if (unbroken(line).find(unbroken(given.string())) == std::string::npos)
            return fmt::format("the box does not name {}: {}", given.string(), line);
        if (line.find("Please") == std::string::npos)
            return "the box does not say what to do: " + line;
        return {};
    }
    return "no box: " + Tail(run.output);
}

/// The player of the logged-in folder, after a cell (and after the win, where the cell won one).
Player PlayerAfter(const Options& options, bool won)
{
    return {options.player, std::stoi(won ? kCoinsAfterAWin : kCoins), std::stoi(won ? kLevelAfterAWin : kLevel)};
}

/// The start after a cell: the same account, with its coins and level.
std::vector<std::string> ProgressLines(const Options& options, bool won)
{
    return JourneyLines("home", PlayerAfter(options, won));
}

fs::path Steps()
{
    return (fs::path{LORIMEL_MATRIX_SCRIPT}.parent_path() / "../journeys/steps").lexically_normal();
}

/// The start after a cell, and the journey that proves the entry's reader.
std::vector<std::string> ProgressAndReaderLines(const Options& options, const Cell& cell, bool won)
{
    std::vector<std::string> lines = ProgressLines(options, won);
    std::ranges::copy(ReaderOf(cell, PlayerAfter(options, won)), std::back_inserter(lines));
    return lines;
}

/// Once a damaged login would have lapsed: the start after that must still log in to the same account, with its
/// progress, by the tokens that the game stored, not only by what it held in the run that met the damage.
std::vector<std::string> AfterTheLoginLapsed(const Options& options, bool won)
{
    std::vector<std::string> lines = {fmt::format("skip-time {}", kLoginLapseSeconds), "restart"};
    std::ranges::copy(ProgressLines(options, won), std::back_inserter(lines));
    return lines;
}

/// What the folder lacks of an entry whose content is damaged is written first.
void GiveContent(const Cell& cell, const fs::path& folder)
{
    const fs::path path = folder / cell.instance;
    if (const std::optional<std::string_view> content = ContentOf(*cell.entry);
        content && !fs::exists(fs::symlink_status(path)) && !WriteFile(path, *content))
        throw std::runtime_error("cannot write " + path.string());
}

/// The drive's line that does the cell's damage to its part, at once or as a download begins.
std::string DamageNow(const Cell& cell, std::string_view when = "now")
{
    return fmt::format("damage \"{}\" \"{}{}\" {}", cell.instance.string(), InfoOf(cell.harm).name,
                       cell.part.empty() ? "" : ":" + cell.part, when);
}

/// A start that downloads kDownloaded anew, made outdated by the run before, and the damage done as it begins.
std::vector<std::string> DownloadingLines(const Cell& cell)
{
    return {fmt::format("start-up {}", kStartSeconds),
            fmt::format("outdate {}", kDownloaded),
            "restart",
            DamageNow(cell, "downloading"),
            fmt::format("start-up {} \"{}\"", kStartSeconds, cell.instance.string()),
            "expect-damaged"};
}

void DamageBetweenRuns(const Cell& cell, const fs::path& folder)
{
    const fs::path path = folder / cell.instance;
    GiveContent(cell, folder);
    // What a damage takes away may still be away, where the game has had no cause to write it again since the same
    // damage: the file is then as this one would leave it.
    if ((cell.harm == Harm::DeletedRow || cell.harm == Harm::DroppedTable) && cell.earlier) {
        if (const std::vector<std::string> parts = drive::PartsOf(cell.harm, path);
            std::ranges::find(parts, cell.part) == parts.end())
            return;
    }
    if (cell.OfMeaning())
        drive::InflictOnPart(cell.harm, path, cell.part);
    else
        Inflict(cell.harm, path);
}

/// Empty when the server, after the cells's last start, still serves the player: every login that it knows is theirs,
/// and its copy of their save holds at least the coins and the level of the logged-in folder, or those after the win
/// where the cell won a level.
std::string ServerServes(const Options& options, const fs::path& folder, bool won)
{
    const fs::path database = folder / "server/server.db";
    // Another account's login, which a damage gave this device, stays that account's own.
    const std::string others =
        fmt::format("SELECT player FROM devices WHERE CAST(id AS TEXT) = '{}'", drive::kOtherAccountsDevice);
    const std::vector<std::string> players = drive::QueryColumn(
        database, fmt::format("SELECT DISTINCT player FROM sessions WHERE typeof(player) = 'integer' AND player NOT IN "
                              "({})",
                              others));
    if (players != std::vector<std::string>{options.player})
        return fmt::format("the server's logins are those of players {}, not {}", fmt::join(players, ", "),
                           options.player);
    const std::vector<std::string> copies =
        drive::QueryColumn(database, "SELECT json FROM profiles WHERE player = " + options.player);
    if (copies.size() != 1)
        return "the server holds no copy of the player's save";
    const Player player = PlayerAfter(options, won);
    try {
        const Json copy = ParseJson(copies.front());
        const Json& held = copy.at("StorageDeco").at("aubrellCommonProtect");
        if (held.at("coin").get<int>() < player.coins || held.at("level").get<int>() < player.level)
            return fmt::format("the server's copy went back to level {} and {} coins", held.at("level").dump(),
                               held.at("coin").dump());
        for (const std::string& other :
             drive::QueryColumn(database, fmt::format("SELECT json FROM profiles WHERE player IN ({})", others))) {
            const Json theirs = ParseJson(other);
            if (const Json& coins = theirs.at("StorageDeco").at("aubrellCommonProtect").at("coin");
                coins.get<int>() != drive::kOtherAccountsCoins)
                return fmt::format("the other account's copy of its save was replaced: it holds {} coins",
                                   coins.dump());
        }
    } catch (const std::exception& error) {
        return fmt::format("the server's copy of the save cannot be read: {}", error.what());
    }
    return {};
}

/// Whether the game is to set aside what the damage leaves, rather than mend it where it lies: it cannot be read, it
/// is of the wrong kind, or it is JSON of no shape that its reader takes.
bool IsSetAsideWhenMet(const Cell& cell)
{
    return (!cell.OfMeaning() && cell.harm != Harm::Missing) || cell.harm == Harm::WrongShape;
}

/// What a damage left, once the game has set it aside.
struct SetAsideCopy {
    fs::path name;
    Identity identity;
    std::string content;
};

/// What a regular file holds; nothing for anything else, which reading could wait on.
std::string ContentOfFile(const fs::path& path)
{
    std::error_code error;
    return fs::is_regular_file(fs::symlink_status(path, error)) ? Read(path) : std::string{};
}

/// Everything set aside in the data folder, as it stands now.
std::vector<SetAsideCopy> SetAsideIn(const fs::path& folder)
{
    std::vector<SetAsideCopy> found;
    std::error_code error;
    for (auto walk = fs::recursive_directory_iterator(folder, error); walk != fs::recursive_directory_iterator();
         walk.increment(error)) {
        if (error)
            break;
        const fs::path& path = walk->path();
        if (path.lexically_relative(folder) == kNotTheGames || IsSetAside(path.filename().string()))
            walk.disable_recursion_pending();
        if (IsSetAside(path.filename().string())) {
            if (const std::optional<Identity> identity = Identity::Of(path))
                found.push_back({path, *identity, ContentOfFile(path)});
        }
    }
    return found;
}

/// The logins that the server of a folder holds, by their refresh tokens.
std::vector<std::string> LoginsIn(const fs::path& folder)
{
    return drive::QueryColumn(folder / "server/server.db", "SELECT hex(refresh_token) FROM sessions ORDER BY 1");
}

/// Empty when the server holds the logins of the logged-in folder, and no other: the game went on with the login it
/// had.
std::string KeptTheLogin(const Options& options, const fs::path& folder)
{
    if (const std::vector<std::string> logins = LoginsIn(folder); logins != options.logins)
        return fmt::format("the game logged in anew: the server's logins are {}, not {}", fmt::join(logins, ", "),
                           fmt::join(options.logins, ", "));
    return {};
}

/// Empty when the game kept the promise of the mend that the cell's damage met: all that was set aside in the folder,
/// and kept as damaged in the preferences, is what it allows, and the schema and the entry are as it says; else why
/// not.
std::string KeptThePromise(const Promise& promise, const Cell& cell, const fs::path& base, const fs::path& folder)
{
    // A cell's few starts set a file aside a few times at most.
    constexpr int kSetAsideNumbers = 8;
    const std::string file = (folder / cell.instance).string();
    bool firstAside = false;
    for (const SetAsideCopy& copy : promise.keepsTheFile ? SetAsideIn(folder) : std::vector<SetAsideCopy>{}) {
        const auto beside = std::ranges::find_if(promise.asideBeside, [&](std::string_view suffix) {
            for (int number = 1; number <= kSetAsideNumbers; ++number) {
                if (SetAsideName(file + std::string{suffix}, number) == copy.name)
                    return true;
            }
            return false;
        });
        if (beside == promise.asideBeside.end())
            return fmt::format("{} was set aside, where the mend keeps {} and sets aside {}",
                               copy.name.lexically_relative(folder).string(), cell.instance.string(),
                               promise.asideBeside.empty() ? "nothing"
                                                           : fmt::format("only its {}", promise.asideBeside.front()));
        firstAside = firstAside || beside == promise.asideBeside.begin();
    }
    if (!promise.asideBeside.empty() && !firstAside)
        return fmt::format("the {} beside {} was not set aside", promise.asideBeside.front(), cell.instance.string());
    if (promise.keepsTheFile) {
        if (const std::vector<std::string> damaged = drive::QueryColumn(
                folder / "preferences.db", "SELECT key FROM preferences WHERE key LIKE '%.damaged' ORDER BY key");
            !damaged.empty())
            return fmt::format("the preferences keep {} as damaged, where the mend uses what the file says",
                               fmt::join(damaged, ", "));
    }
    if (promise.mendsTheSchema) {
        const fs::path database = folder / cell.instance;
        if (const std::vector<std::string> foreign = drive::QueryColumn(
                database, "SELECT type || ' ' || name FROM sqlite_master WHERE type IN ('view', 'trigger')");
            !foreign.empty())
            return fmt::format("{} still holds {}", cell.instance.string(), fmt::join(foreign, ", "));
        const std::string keys = fmt::format("SELECT (SELECT count(*) FROM pragma_table_info('{0}') WHERE pk > 0) + "
                                             "(SELECT count(*) FROM pragma_index_list('{0}') WHERE \"unique\" = 1)",
                                             cell.part);
        if (drive::QueryColumn(database, keys) == std::vector<std::string>{"0"})
            return fmt::format("the table {} of {} is still without its key", cell.part, cell.instance.string());
    }
    if (promise.saysWhatItSaid && Read(folder / cell.instance) != Read(base / cell.instance))
        return fmt::format("{} does not say again what it said", cell.instance.string());
    return {};
}

/// The cells of a sequence, the first damage first.
std::vector<const Cell*> InOrder(const Cell& cell)
{
    std::vector<const Cell*> order;
    for (const Cell* step = &cell; step; step = step->earlier.get())
        order.insert(order.begin(), step);
    return order;
}

/// A damage of meaning, or damages one after the other. The game has to mend by itself what it meets, so nothing is
/// undone between the runs; each damaged start uses the entry's reader and plays on until the save has gone up, which
/// is where a save of less progress would replace the server's copy. What each damage left and the game set aside must
/// stay as it was, under a name of its own, through every later damage and start.
std::string TryInSequence(const Options& options, const Cell& cell, const fs::path& base, const fs::path& work)
{
    const fs::path folder = work / "data";
    CopyFolder(base, folder);
    const std::vector<const Cell*> steps = InOrder(cell);
    std::vector<SetAsideCopy> setAside;
    const auto stillSetAside = [&]() -> std::string {
        for (const SetAsideCopy& copy : setAside) {
            if (Identity::Of(copy.name) != copy.identity || Read(copy.name) != copy.content)
                return fmt::format("{}, set aside after an earlier damage, was moved or changed", copy.name.string());
        }
        return {};
    };
    bool won = false;
    for (std::size_t index = 0; index < steps.size(); ++index) {
        const Cell& step = *steps[index];
        const fs::path path = folder / step.instance;
        std::vector<std::string> lines;
        std::optional<Identity> damaged;
        if (step.moment == Moment::WhileRunning) {
            // Done to what the game holds in memory at the home; its next writes, and the entry's reader in the same
            // run, meet it before any start could mend it. The home still plays once the save has gone up: no box
            // says that progress cannot be saved.
            GiveContent(step, folder);
            lines = {fmt::format("start-up {}", kStartSeconds), DamageNow(step), fmt::format("wait {}", kUploadSeconds),
                     fmt::format("start-up {}", kStartSeconds)};
        } else if (step.moment == Moment::InALevel) {
            GiveContent(step, folder);
            lines = {fmt::format("start-up {}", kStartSeconds),
                     "tap UIDecorationMain/**/BtnNextGoToLevel",
                     "include " + (Steps() / "press-play.drive").string(),
                     DamageNow(step),
                     "play-level",
                     "tap GameWinPanel/**/ContinueButton",
                     fmt::format("start-up {}", kStartSeconds),
                     fmt::format("wait {}", kUploadSeconds)};
            won = true;
        } else if (step.moment == Moment::DuringADownload) {
            GiveContent(step, folder);
            lines = DownloadingLines(step);
        } else {
            DamageBetweenRuns(step, folder);
            if (IsSetAsideWhenMet(step))
                damaged = Identity::Of(path);
            lines = {fmt::format("start-up {} \"{}\"", kStartSeconds, step.instance.string())};
        }
        // The feature that reads the entry, so that what it cannot use is met in the run that the damage is done in;
        // after a damage between runs the game then plays on until the save has gone up.
        std::ranges::copy(ReaderOf(step, PlayerAfter(options, won)), std::back_inserter(lines));
        if (step.moment == Moment::BetweenRuns || step.moment == Moment::DuringADownload)
            lines.push_back(fmt::format("wait {}", kUploadSeconds));
        const std::string which =
            steps.size() == 1 ? "the damaged start" : fmt::format("the start after damage {}", index + 1);
        if (const Run run = Drive(options, folder, lines, false, work / fmt::format("damaged-{}.log", index + 1),
                                  IsOfDevelopment(*step.entry));
            !run.passed)
            return which + ": " + Tail(run.output);
        if (std::string moved = stillSetAside(); !moved.empty())
            return which + ": " + moved;
        if (damaged && Identity::Of(path) != damaged) {
            std::error_code error;
            const bool found = std::ranges::any_of(
                fs::directory_iterator(path.parent_path(), error), [&](const fs::directory_entry& entry) {
                    return IsSetAside(entry.path().filename().string()) && Identity::Of(entry.path()) == damaged;
                });
            if (!found)
                return which + ": what was damaged is gone: it was deleted or written over, not set aside";
        }
        // Whatever this start set aside, of this damage or of any other that it met, is kept from now on.
        for (SetAsideCopy& copy : SetAsideIn(folder)) {
            if (std::ranges::none_of(setAside, [&](const SetAsideCopy& kept) { return kept.name == copy.name; }))
                setAside.push_back(std::move(copy));
        }
    }
    const Promise* promise = PromiseOf(cell);
    std::vector<std::string> after = ProgressAndReaderLines(options, cell, won);
    std::vector<std::string> lapsed;
    if (IsOfALogin(cell))
        lapsed = AfterTheLoginLapsed(options, won);
    // A login that the mend keeps is asked for before it lapses, and the start long after is a run of its own.
    if (!promise || !promise->keepsTheLogin)
        std::ranges::copy(std::exchange(lapsed, {}), std::back_inserter(after));
    if (const Run run = Drive(options, folder, after, false, work / "after.log", IsOfDevelopment(*cell.entry));
        !run.passed)
        return "the start after: " + Tail(run.output);
    if (std::string moved = stillSetAside(); !moved.empty())
        return "the start after: " + moved;
    if (!IsUsableAs(folder / cell.instance, cell.entry->kind, cell.entry->largest))
        return fmt::format("the start after left {} as nothing that the game can use", cell.instance.string());
    if (promise) {
        std::string broken = KeptThePromise(*promise, cell, base, folder);
        if (broken.empty() && promise->keepsTheLogin)
            broken = KeptTheLogin(options, folder);
        if (!broken.empty())
            return "the start after: " + broken;
    }
    if (!lapsed.empty()) {
        if (const Run run = Drive(options, folder, lapsed, false, work / "lapsed.log", IsOfDevelopment(*cell.entry));
            !run.passed)
            return "the start once the login lapsed: " + Tail(run.output);
    }
    return ServerServes(options, folder, won);
}

/// Empty when the cell holds; else why not.
std::string Try(const Options& options, const Cell& cell, const fs::path& base, const fs::path& work)
{
    if (cell.OfMeaning() || cell.earlier || (ContentOf(*cell.entry) && IsMeantFor(cell.harm, *cell.entry)))
        return TryInSequence(options, cell, base, work);
    const fs::path folder = work / "data";
    CopyFolder(base, folder);
    const bool itself = cell.entry == &DataFolderEntries::Itself();
    const fs::path path = itself ? folder : folder / cell.instance;
    const fs::path original = itself ? base : base / cell.instance;
    const bool denied = IsAnotherUsers(cell.harm);

    // Something set aside by an earlier start, which nothing may touch.
    const fs::path earlier = SetAsideName(path, 1);
    const bool hasEarlier = fs::is_directory(path.parent_path());
    // Written in place: a name as long as names come leaves no room for that of a file on its way.
    if (hasEarlier && !(std::ofstream{earlier} << kEarlierDamage))
        return "cannot put an earlier damaged copy beside it";

    std::optional<Identity> damaged;
    fs::path given = folder;
    std::vector<std::string> firstLines;
    if (cell.moment == Moment::WhileRunning) {
        firstLines = {fmt::format("start-up {}", kStartSeconds),
                      fmt::format("damage \"{}\" {} now", cell.instance.string(), InfoOf(cell.harm).name),
                      fmt::format("wait {}", kPlayOnSeconds)};
        // The feature that reads the entry, used in the run that met the damage, before a start could mend it.
        std::ranges::copy(ReaderOf(cell, PlayerAfter(options, false)), std::back_inserter(firstLines));
    } else if (cell.moment == Moment::InALevel) {
        firstLines = {fmt::format("start-up {}", kStartSeconds), "tap UIDecorationMain/**/BtnNextGoToLevel",
                      "include " + (Steps() / "press-play.drive").string(),
                      fmt::format("damage \"{}\" {} now", cell.instance.string(), InfoOf(cell.harm).name), "play-level",
                      "tap GameWinPanel/**/ContinueButton",
                      // On the way home the player may find a room to download again, as a start does.
                      fmt::format("start-up {}", kStartSeconds), fmt::format("wait {}", kPlayOnSeconds)};
        std::ranges::copy(ReaderOf(cell, PlayerAfter(options, true)), std::back_inserter(firstLines));
    } else if (cell.moment == Moment::DuringADownload) {
        firstLines = DownloadingLines(cell);
        firstLines.insert(firstLines.end() - 1, fmt::format("wait {}", kPlayOnSeconds));
    } else {
        if (const fs::path lies = Inflict(cell.harm, path); itself)
            given = lies;
        damaged = Identity::Of(path);
        // The player's own entry could be opened again by them, or changed; one that another user left behind cannot.
        if (denied) {
            GiveToSomebodyElse(folder);
            [[maybe_unused]] const int root = ::lchown(path.c_str(), 0, 0);
        }
        firstLines = {fmt::format("start-up {} \"{}\"", kStartSeconds, cell.instance.string())};
    }
    if (options.shoot)
        firstLines.insert(firstLines.end(), {"wait 1", "shot damaged-start"});
    const Run first = Drive(options, given, firstLines, denied, work / "first.log", IsOfDevelopment(*cell.entry));
    if (itself) {
        if (std::string refused = RefusedInABox(first, given); !refused.empty())
            return "the damaged start: " + refused;
    } else if (!first.passed) {
        return "the damaged start: " + Tail(first.output);
    }

    // The entry's reader, on what the damaged start left: a damage that it neither mended nor set aside shows here.
    if (const std::vector<std::string> reader = ReaderOf(cell, PlayerAfter(options, cell.moment == Moment::InALevel));
        !reader.empty() && first.output.find("box: ") == std::string::npos) {
        std::vector<std::string> lines = {fmt::format("start-up {} \"{}\"", kStartSeconds, cell.instance.string())};
        std::ranges::copy(reader, std::back_inserter(lines));
        if (const Run run = Drive(options, folder, lines, denied, work / "reader.log", IsOfDevelopment(*cell.entry));
            !run.passed)
            return "the entry's reader: " + Tail(run.output);
    }

    if (std::string shared = Shared(cell, path, denied ? kSomebodyElse : ::geteuid()); !shared.empty())
        return shared;
    if (cell.WhileRunning() && !KeptWhatItLeft(cell.harm, path))
        return "what the damage put in its place is gone: it was deleted or written over, not set aside";
    bool inPlace = false;
    if (damaged) {
        if (std::string gone = WhereItWent(path, *damaged, inPlace); !gone.empty())
            return gone;
    }
    // An empty file that the game has since filled in its place, as a new database, is the game's own now.
    std::error_code noSize;
    if (inPlace && cell.harm == Harm::Empty && fs::is_regular_file(path) && fs::file_size(path, noSize) > 0)
        inPlace = false;
    // Undone: what the game left as it was is put back as it was before the damage.
    if (denied) {
        if (inPlace) {
            [[maybe_unused]] const int back = ::lchown(path.c_str(), kSomebodyElse, kSomebodyElse);
            fs::permissions(path, cell.entry->kind == EntryKind::File ? fs::perms::owner_read | fs::perms::owner_write
                                                                      : fs::perms::owner_all);
        }
    } else if (inPlace || (cell.harm == Harm::Missing && !fs::exists(fs::symlink_status(path))) ||
               (cell.WhileRunning() && !IsUsableAs(path, cell.entry->kind, cell.entry->largest))) {
        fs::remove_all(path);
        if (fs::exists(fs::symlink_status(original)))
            fs::copy(original, path, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    }

    const Run second =
        Drive(options, folder, ProgressLines(options, cell.moment == Moment::InALevel), denied, work / "second.log");
    if (!second.passed)
        return "the start after: " + Tail(second.output);
    if (hasEarlier && Read(earlier) != kEarlierDamage)
        return earlier.filename().string() + ", set aside before, was changed";
    if (cell.harm == Harm::HardLink && Read(drive::OtherNameOf(path)) != Read(drive::AsMadeOf(path)))
        return "the game wrote through the hard link, into a file outside the data folder";
    return {};
}

/// The forms of cell that a sample takes in turn: one for each moment, one for damage of meaning, and of sequences one
/// for pairs, one for the same damage twice, one for pairs begun while the game runs and one for triples.
int FormOf(const Cell& cell)
{
    constexpr int kMoments = static_cast<int>(Moment::DuringADownload) + 1;
    if (!cell.earlier)
        return cell.OfMeaning() ? kMoments : static_cast<int>(cell.moment);
    if (cell.earlier->earlier)
        return kMoments + 4;
    if (cell.earlier->WhileRunning())
        return kMoments + 3;
    if (const Cell& first = *cell.earlier;
        first.entry == cell.entry && first.harm == cell.harm && first.part == cell.part && first.moment == cell.moment)
        return kMoments + 2;
    return kMoments + 1;
}

/// `count` cells chosen by chance, taking each form in turn so that a small sample still has some of each.
std::vector<Cell> Sample(std::vector<Cell> cells, int count, std::mt19937_64& chance)
{
    std::ranges::shuffle(cells, chance);
    std::map<int, std::vector<Cell>> byForm;
    for (Cell& cell : cells)
        byForm[FormOf(cell)].push_back(std::move(cell));
    std::vector<Cell> sample;
    for (std::size_t round = 0; std::cmp_less(sample.size(), count); ++round) {
        const std::size_t before = sample.size();
        for (auto& [form, ofForm] : byForm) {
            if (round < ofForm.size() && std::cmp_less(sample.size(), count))
                sample.push_back(ofForm[round]);
        }
        if (sample.size() == before)
            break;
    }
    return sample;
}

int RunMatrix(const Options& options)
{
    const Clock::time_point began = Clock::now();
    std::string pattern = fs::temp_directory_path() / "lorimel-matrix-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a folder at " + pattern);
    const fs::path work = pattern;
    ::chmod(work.c_str(), 0755);
    const fs::path base = work / "logged-in";

    // The one folder that every cell starts from, made by playing.
    const Run made =
        Drive(options, base, {"include " + fs::absolute(options.script).string()}, false, work / "logged-in.log");
    if (!made.passed)
        throw std::runtime_error("cannot make the logged-in folder:\n" + made.output);
    if (const std::vector<std::string> unlisted = Unlisted(base); !unlisted.empty()) {
        fmt::print("The list of the data folder's entries does not match a logged-in folder:\n  {}\n",
                   fmt::join(unlisted, "\n  "));
        return EXIT_FAILURE;
    }

    const std::vector<std::string> players = drive::QueryColumn(base / "server/server.db", "SELECT id FROM players");
    if (players.size() != 1)
        throw std::runtime_error(
            fmt::format("the logged-in folder's server knows {} players, not one", players.size()));
    Options withPlayer = options;
    withPlayer.player = players.front();
    withPlayer.logins = LoginsIn(base);

    std::mt19937_64 chance{options.seed};
    std::vector<Cell> cells = AllCells(base, chance);
    const std::size_t all = cells.size();
    const bool asSomebodyElse = ::geteuid() == 0;
    std::erase_if(cells, [&](const Cell& cell) {
        if (!options.only.empty())
            return std::ranges::none_of(options.only, [&](const std::string& pattern) {
                return ::fnmatch(pattern.c_str(), cell.Name().c_str(), 0) == 0;
            });
        return IsAnotherUsers(cell.harm) && !asSomebodyElse;
    });
    if (!options.longForm && options.only.empty())
        cells = Sample(std::move(cells), options.cells, chance);
    fmt::print("seed {}: {} of the {} cells\n", options.seed, cells.size(), all);
    if (!asSomebodyElse)
        fmt::print("no permission, and entries of another user's: skipped, for only root can try them as another "
                   "user\n");

    std::vector<std::string> failed;
    std::set<Harm> harms;
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const Cell& cell = cells[index];
        harms.insert(cell.harm);
        const fs::path cellFolder = work / fmt::format("cell-{}", index);
        fs::create_directories(cellFolder);
        ::chmod(cellFolder.c_str(), 0777);
        const Clock::time_point start = Clock::now();
        std::string fault;
        try {
            fault = Try(withPlayer, cell, base, cellFolder);
        } catch (const std::exception& error) {
            fault = error.what();
        }
        if (cell.harm == Harm::HardLink) {
            std::error_code ignored;
            fs::remove(drive::OtherNameOf(cellFolder / "data" / cell.instance), ignored);
            fs::remove(drive::AsMadeOf(cellFolder / "data" / cell.instance), ignored);
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        const std::string box =
            Read(cellFolder / "first.log").find("box: ") != std::string::npos ? " (a message box)" : "";
        fmt::print("{} {} at {}{} {:.1f} s\n", fault.empty() ? "holds" : "FAILS", cell.Name(), cell.instance.string(),
                   box, seconds);
        if (!fault.empty()) {
            fmt::print("    {}\n", fmt::join(Split(fault, '\n'), "\n    "));
            failed.push_back(cell.Name());
        } else if (!options.keep && !options.shoot) {
            fs::remove_all(cellFolder);
        }
    }

    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    fmt::print("{} cells run, {} kinds of damage, {} failed, {:.0f} s\n", cells.size(), harms.size(), failed.size(),
               seconds);
    for (const std::string& name : failed)
        fmt::print("  again: data-folder-matrix --drive {} --seed {} --only {}\n", options.drive.string(), options.seed,
                   name);
    if (failed.empty() && !options.keep && !options.shoot)
        fs::remove_all(work);
    else
        fmt::print("the folders are kept in {}\n", work.string());
    return failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    options.seed = static_cast<std::uint64_t>(std::time(nullptr));
    std::optional<fs::path> tableIn;
    bool table = false;
    CLI::App app("Damages each entry of a logged-in data folder in every way that applies, and starts the game on it.");
    app.add_option("--drive", options.drive, "lorimel-drive");
    app.add_option("--script", options.script, "What makes the logged-in folder")->capture_default_str();
    app.add_flag("--long", options.longForm, "Every cell, not a sample");
    app.add_option("--seed", options.seed, "Chooses the sample and the instances of patterns; the time by default");
    app.add_option("--cells", options.cells, "How many the sample holds")->capture_default_str();
    app.add_option("--only", options.only, "Only these cells, as ENTRY:KIND; * and ? stand for any text and letter");
    app.add_flag("--keep", options.keep, "Keeps every cell's folder");
    app.add_flag("--shoot", options.shoot, "Keeps a picture of where each damaged start ended, and the folders");
    app.add_flag("--table", table, "Prints the table of docs/faults.md");
    app.add_option("--check-table", tableIn, "Fails unless the file holds the table as --table prints it");
    CLI11_PARSE(app, argc, argv);

    try {
        if (table) {
            fmt::print("{}\n{}", Table(), PairTable());
            return EXIT_SUCCESS;
        }
        if (tableIn) {
            const std::string docs = Read(*tableIn);
            if (docs.find(Table()) != std::string::npos && docs.find(PairTable()) != std::string::npos)
                return EXIT_SUCCESS;
            fmt::print("{} does not hold the matrix's tables; put these in their place:\n{}\n{}", tableIn->string(),
                       Table(), PairTable());
            return EXIT_FAILURE;
        }
        if (options.drive.empty())
            throw std::runtime_error("--drive is needed");
        return RunMatrix(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
