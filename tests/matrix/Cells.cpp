#include "matrix/Cells.h"

#include "drive/ColumnHarms.h"
#include "drive/DownloadHarms.h"
#include "drive/MeaningHarms.h"
#include "drive/SpellingHarms.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace lorimel::matrix {
namespace {

namespace fs = std::filesystem;

/// Where a logged-in folder holds no match of a pattern: a name that the game would give.
const std::map<std::string_view, std::string> kSamples = {
    {"DownLoad/android/**/*.temp", "DownLoad/android/ui/kit.ab.temp"},
    {"DownLoad/android/Share/*.jpg", "DownLoad/android/Share/shared_img1.jpg"},
    {"DownLoad/android/room_img/*", "DownLoad/android/room_img/5d41402abc4b2a76b9719d911017c592"},
    {"DownLoad/android/*.png", "DownLoad/android/picture.png"},
    {"DownLoad/android/*/remotedyn", "DownLoad/android/ui/remotedyn"},
    {"DownLoad/android/*/remotedyn/*", "DownLoad/android/ui/remotedyn/sofa.jpg"},
    {"Shared/*", "Shared/Lorimel 1.jpg"},
    {"Logs/*.txt", "Logs/report.txt"},
    {"HTTPCache/*", "HTTPCache/5d41402abc4b2a76b9719d911017c592"},
    // The table of the debug panel's buttons, which the reader's journey shows.
    {"TestConfig/*.json", "TestConfig/global_debug.json"},
    // The design of the first level, which the reader's journey exports again.
    {"Export/**/*.json", "Export/UI/Match3Submodule/Export/levels/Design/LevelItem_1.json"},
    {"Export/**/+([A-Za-z0-9_-])", "Export/UI"},
    // As long as a name may be, so that what is set aside must be named anew.
    {"**/*.part", "DownLoad/android/ui/kit-of-a-very-long-name-" + std::string(218, 'x') + ".ab.part"},
};

/// What a download of kDownloaded passes through, in place of a chosen match.
const std::map<std::string_view, std::string> kDownloadInstances = {
    {"DownLoad", "DownLoad"},
    {"DownLoad/android", "DownLoad/android"},
    {"DownLoad/android/Version.txt", "DownLoad/android/Version.txt"},
    {"DownLoad/android/**/*.ab", "DownLoad/android/matchcommon/matchcommon.ab"},
    {"DownLoad/android/**/*.temp", "DownLoad/android/matchcommon/matchcommon.ab.temp"},
    {"DownLoad/android/**/+([a-z0-9_-])", "DownLoad/android/matchcommon"},
};

/// The damages of meaning that each entry with structure comes to.
const std::map<std::string_view, std::vector<Harm>> kMeanings = {
    {"preferences.db", {Harm::DroppedTable, Harm::DeletedRow,   Harm::WrongType, Harm::OutOfRange, Harm::Foreign,
                        Harm::WrongShape,   Harm::KeyMissing,   Harm::Clipped,   Harm::Noise,      Harm::Repeated,
                        Harm::Marked,       Harm::Unencoded,    Harm::Deep,      Harm::Wide,       Harm::WideFraction,
                        Harm::Negative,     Harm::StrayJournal, Harm::StrayLog,  Harm::View,       Harm::Trigger,
                        Harm::Doubled,      Harm::Utf16,        Harm::Borrowed,  Harm::Killed,     Harm::Behind}},
    {"server/server.db",
     {Harm::DroppedTable, Harm::DeletedRow, Harm::WrongType,    Harm::OutOfRange, Harm::Foreign, Harm::WrongShape,
      Harm::KeyMissing,   Harm::Null,       Harm::Blob,         Harm::Clipped,    Harm::Noise,   Harm::Behind,
      Harm::Regressed,    Harm::Repeated,   Harm::Marked,       Harm::Unencoded,  Harm::Deep,    Harm::Wide,
      Harm::WideFraction, Harm::Negative,   Harm::StrayJournal, Harm::StrayLog,   Harm::View,    Harm::Trigger,
      Harm::Doubled,      Harm::Utf16,      Harm::Killed}},
    {"device-id", {Harm::Foreign}},
    {"owned-purchases.json",
     {Harm::WrongShape, Harm::Repeated, Harm::Marked, Harm::Unencoded, Harm::Deep, Harm::Wide, Harm::WideFraction,
      Harm::Negative}},
    {"remote-config.json",
     {Harm::WrongShape, Harm::KeyMissing, Harm::Repeated, Harm::Marked, Harm::Unencoded, Harm::Deep, Harm::Wide,
      Harm::WideFraction, Harm::Negative}},
    {"TestConfig/*.json",
     {Harm::WrongShape, Harm::Repeated, Harm::Marked, Harm::Unencoded, Harm::Deep, Harm::Wide, Harm::WideFraction,
      Harm::Negative}},
    {"Export/**/*.json",
     {Harm::WrongType, Harm::WrongShape, Harm::KeyMissing, Harm::Foreign, Harm::Repeated, Harm::Marked, Harm::Unencoded,
      Harm::Deep, Harm::Wide, Harm::WideFraction, Harm::Negative}},
    {"measurement.log", {Harm::WrongShape}},
    {"DownLoad/android/Version.txt",
     {Harm::WrongType, Harm::WrongShape, Harm::KeyMissing, Harm::Ahead, Harm::Unheld, Harm::Mismatch, Harm::Twice,
      Harm::Phantom, Harm::Circle, Harm::Undeclared, Harm::Swapped, Harm::Repeated, Harm::Marked, Harm::Unencoded,
      Harm::Deep, Harm::Wide, Harm::WideFraction, Harm::Negative}},
    {"DownLoad/android/pathfile.json",
     {Harm::Repeated, Harm::Marked, Harm::Unencoded, Harm::Deep, Harm::Wide, Harm::WideFraction, Harm::Negative}},
    {"DownLoad/android/**/*.ab",
     {Harm::Another, Harm::Older, Harm::Lacking, Harm::Rehashed, Harm::Aged, Harm::WideFraction}},
};

/// What a file that a logged-in folder lacks holds when it is there, for the damage of its content: the store's list of
/// purchases charged and not yet delivered, here with none, a tester's remote configuration, with the value that its
/// reader's journey asks for (which a damage takes away, so that the default stands in), a tester's
/// table of a development build, with one row, and a level drawn in the editor, of one cell.
const std::map<std::string_view, std::string_view> kContents = {
    {"owned-purchases.json", "[]"},
    {"remote-config.json", R"({"lorimel_matrix_value": "a tester's"})"},
    {"TestConfig/*.json", R"([{"id": 1, "ButtonText": "A tester's"}])"},
    {"Export/**/*.json",
     R"json({"ID": 1, "colorCount": 4, "movesCount": 30, "width": 9, "height": 9, "goals": [],
         "slots": [{"position": "(0, 0)", "content": []}]})json"},
};

/// What the mends of these kinds promise, for any entry that they are done to or for the one named.
const struct {
    Harm harm;
    std::string_view entry;
    Promise promise;
} kPromises[] = {
    // What another database left beside the file is set aside before it is opened; the file and its logins stay.
    {Harm::StrayJournal, "", {.keepsTheFile = true, .asideBeside = {"-journal"}, .keepsTheLogin = true}},
    {Harm::StrayLog, "", {.keepsTheFile = true, .asideBeside = {"-wal", "-shm"}, .keepsTheLogin = true}},
    // Mended where it lies, with every row that the game read.
    {Harm::View, "", {.keepsTheFile = true, .mendsTheSchema = true, .keepsTheLogin = true}},
    {Harm::Trigger, "", {.keepsTheFile = true, .mendsTheSchema = true, .keepsTheLogin = true}},
    {Harm::Doubled, "", {.keepsTheFile = true, .mendsTheSchema = true, .keepsTheLogin = true}},
    {Harm::Utf16, "", {.keepsTheFile = true, .keepsTheLogin = true, .whileRunning = false}},
    // The database's own log, which a kill left, is played: it holds the player's latest progress.
    {Harm::Killed, "", {.keepsTheFile = true, .keepsTheLogin = true}},
    // A byte-order mark is read past, and what follows used.
    {Harm::Marked, "", {.keepsTheFile = true}},
    // The save's copy of the id, which the login was last proven with too, puts the file's back, and the login goes on
    // with it.
    {Harm::Foreign, "device-id", {.keepsTheLogin = true, .saysWhatItSaid = true}},
};

/// The parts of a content that a damage spoils: each key of its object where a key is left out or given another type,
/// else the whole.
std::vector<std::string> PartsOfContent(Harm harm, std::string_view content)
{
    if (drive::IsOfTheSpellings(harm))
        return drive::Respelt(harm, std::string{content}) ? std::vector<std::string>{""} : std::vector<std::string>{};
    const Json json = ParseJson(content);
    if (harm == Harm::Foreign)
        return drive::IdKeysOf(json);
    if ((harm != Harm::KeyMissing && harm != Harm::WrongType) || !json.is_object())
        return {""};
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items())
        keys.push_back(key);
    return keys;
}

/// A kill is what ends a run.
bool IsBetweenRunsOnly(Harm harm)
{
    return harm == Harm::Killed;
}

bool IsContentHarm(Harm harm)
{
    return harm == Harm::Empty || harm == Harm::CutShort || harm == Harm::Garbage;
}

/// Each holds a copy of what finds the player's account and save again, here or on the server.
constexpr std::string_view kIdentityDamages[] = {
    "device-id:garbage",
    "device-id:foreign",
    "preferences.db:missing",
    "preferences.db:row(StorageData)",
    "preferences.db:key(StorageData>StorageCommon)",
    "preferences.db:row(StorageVersion)",
    "preferences.db:row(RemoteStorageVersion)",
    "preferences.db:row(RemoteVersionLocal)",
    "preferences.db:row(refreshToken)",
    "preferences.db:row(LoginDeviceId)",
    "server/server.db:missing",
    "server/server.db:dropped(players)",
    "server/server.db:dropped(devices)",
    "server/server.db:dropped(sessions)",
    "server/server.db:dropped(profiles)",
    "preferences.db:borrowed",
    // Rows from another time or another folder: the player's own older save, another player's, another device's id
    // inside the save, another account's number beside the login, and on the server a login of this device that
    // names another player.
    "preferences.db:behind(StorageData)",
    "preferences.db:foreign(StorageData)",
    "preferences.db:foreign(StorageData>StorageCommon>deviceId)",
    "preferences.db:foreign(LoginPlayerId)",
    "server/server.db:foreign(sessions)",
};

/// Copies of one kind of identity, of which the game keeps four or three: three of them lost one after the other, with
/// play between, still leave one from which the others are mended. The device's id is in its file, in the save's
/// record of the account, in the row of the device that the login was last proven with, and on the server; the save
/// here and on the server; the login here and on the server, whose player the device finds again; the three counters
/// that date the save.
constexpr std::array<std::array<std::string_view, 3>, 5> kCopiesOfOneKind = {{
    {"device-id:garbage", "preferences.db:key(StorageData>StorageCommon)", "preferences.db:row(LoginDeviceId)"},
    {"device-id:foreign", "preferences.db:row(LoginDeviceId)", "server/server.db:dropped(devices)"},
    {"preferences.db:row(StorageData)", "server/server.db:dropped(profiles)", "preferences.db:missing"},
    {"preferences.db:row(refreshToken)", "server/server.db:dropped(sessions)", "server/server.db:dropped(players)"},
    {"preferences.db:row(StorageVersion)", "preferences.db:row(RemoteStorageVersion)",
     "preferences.db:row(RemoteVersionLocal)"},
}};

/// The cell of that name, to come first in a sequence.
std::shared_ptr<const Cell> NamedCell(const std::vector<Cell>& cells, std::string_view name)
{
    const auto found = std::ranges::find(cells, name, &Cell::Name);
    if (found == cells.end())
        throw std::logic_error(fmt::format("the logged-in folder gives no cell {}", name));
    return std::make_shared<const Cell>(*found);
}

/// The parts that hold a login: the preferences' keys, and the server's tables.
constexpr std::string_view kLoginParts[] = {"token",         "refreshToken", "tokenExpire", "LoginDeviceId",
                                            "LoginPlayerId", "sessions",     "ended_logins"};

/// Of the damages to one value of the server's database: the copies that the player's progress has left, before the
/// value is damaged, and the one lost after it, once the damaged value could have reached the server's copy.
constexpr std::string_view kBeforeAValue[] = {"preferences.db:row(StorageData)", "preferences.db:row(refreshToken)",
                                              "device-id:garbage"};
constexpr std::string_view kAfterAValue[] = {"preferences.db:missing"};

/// Whether the cell damages one value that the server's database keeps, between two runs.
bool IsOfAValue(const Cell& cell)
{
    const bool ofAValue = drive::IsOfTheColumns(cell.harm) || drive::IsColumnPart(cell.part);
    return cell.entry->path == "server/server.db" && ofAValue && cell.moment == Moment::BetweenRuns && !cell.earlier;
}

/// Each damage to a value of the server's database after each of kBeforeAValue, and before each of kAfterAValue.
void AddValueSequences(std::vector<Cell>& cells)
{
    const auto named = [&](std::string_view name) { return NamedCell(cells, name); };
    std::vector<Cell> values;
    std::ranges::copy_if(cells, std::back_inserter(values), IsOfAValue);
    for (const Cell& value : values) {
        for (const std::string_view first : kBeforeAValue) {
            Cell sequence = value;
            sequence.earlier = named(first);
            cells.push_back(std::move(sequence));
        }
        for (const std::string_view then : kAfterAValue) {
            Cell sequence = *named(then);
            sequence.earlier = std::make_shared<const Cell>(value);
            cells.push_back(std::move(sequence));
        }
    }
}

/// Three damages of which one falls as the start downloads a bundle anew, in every order: copies of the save and of
/// the device's id lost around a manifest that lies, and the download folder's bundles and manifest each made to say
/// another thing than the folder holds, one while a download runs.
constexpr std::array<std::array<std::string_view, 3>, 3> kAroundADownload = {{
    {"preferences.db:row(StorageData)", "server/server.db:dropped(profiles)",
     "DownLoad/android/Version.txt:circle(UI):downloading"},
    {"device-id:garbage", "preferences.db:row(LoginDeviceId)", "DownLoad/android/**/*.ab:aged(configs.ab):downloading"},
    {"DownLoad/android/**/*.ab:aged(scene/room20001/model.ab)", "DownLoad/android/Version.txt:undeclared(ui/kit.ab)",
     "DownLoad/android/**/*.ab:another(configs.ab):downloading"},
}};

/// Of the other triples of identity damages, how many a run tries, chosen by its seed.
constexpr std::size_t kSampledTriples = 120;

/// What the preferences hold in a level in place of a part that they hold at the home: the time at which the level
/// in play was entered, which replaces that of the level before.
const std::map<std::string, std::string, std::less<>> kInALevel = {{"EnterTime_Level1", "EnterTime_Level2"}};

bool IsPattern(std::string_view path)
{
    return path.find_first_of("*+") != std::string_view::npos;
}

std::vector<fs::path> Matches(const DataFolderEntry& entry, const fs::path& folder)
{
    std::vector<fs::path> matches;
    for (const fs::directory_entry& found : fs::recursive_directory_iterator(folder)) {
        const fs::path relative = found.path().lexically_relative(folder);
        if (DataFolderEntries::Find(relative) == &entry)
            matches.push_back(relative);
    }
    std::ranges::sort(matches);
    return matches;
}

std::vector<fs::path> InstancesOf(const DataFolderEntry& entry, const fs::path& folder)
{
    if (!IsPattern(entry.path))
        return {fs::path{entry.path}};
    if (entry.kept)
        return Matches(entry, folder);
    const auto sample = kSamples.find(entry.path);
    if (sample == kSamples.end())
        throw std::logic_error(fmt::format("the matrix has no sample of {}", entry.path));
    if (DataFolderEntries::Find(fs::path{sample->second}) != &entry)
        throw std::logic_error(fmt::format("the sample {} is not named by {}", sample->second, entry.path));
    return {fs::path{sample->second}};
}

/// The file that a damage of meaning spoils: the instance, but for a bundle of the download folder, which the part
/// names.
fs::path InstanceOfPart(Harm harm, const fs::path& instance, const std::string& part)
{
    if ((!drive::IsOfTheDownloads(harm) && !drive::IsOfTheSpellings(harm)) || instance.extension() != ".ab")
        return instance;
    return fs::path{"DownLoad/android"} / part;
}

} // namespace

std::string Cell::Name() const
{
    constexpr std::string_view kMoments[] = {"", ":running", ":playing", ":downloading"};
    const std::string own =
        fmt::format("{}:{}{}{}", entry->path, InfoOf(harm).name, part.empty() ? "" : fmt::format("({})", part),
                    kMoments[static_cast<int>(moment)]);
    return earlier ? earlier->Name() + "+" + own : own;
}

bool Cell::OfMeaning() const
{
    return drive::IsOfMeaning(harm);
}

std::optional<std::string_view> ContentOf(const DataFolderEntry& entry)
{
    const auto content = kContents.find(entry.path);
    return content == kContents.end() ? std::nullopt : std::optional{content->second};
}

bool IsMeantFor(Harm harm, const DataFolderEntry& entry)
{
    if (IsContentHarm(harm) && ContentOf(entry))
        return true;
    const auto meanings = kMeanings.find(entry.path);
    return meanings != kMeanings.end() && std::ranges::find(meanings->second, harm) != meanings->second.end();
}

const Promise* PromiseOf(const Cell& cell)
{
    if (cell.earlier)
        return nullptr;
    for (const auto& [harm, entry, promise] : kPromises) {
        if (harm == cell.harm && (entry.empty() || entry == cell.entry->path) &&
            (promise.whileRunning || !cell.WhileRunning()))
            return &promise;
    }
    return nullptr;
}

std::vector<std::string> JourneyLines(std::string_view name, const Player& player)
{
    constexpr int kCoinsBought = 500;
    constexpr std::string_view kInclude = "include ";
    // The table panel's first button of the tester's one row (the first clone is the panel's tab), and the second of
    // the packaged table.
    constexpr std::string_view kTestersButton = "UIDebugPanel/**/Content/Button(Clone)[2] A tester's";
    constexpr std::string_view kPackagedButton = "UIDebugPanel/**/Button[6] Set stars (count)";
    const fs::path file = fs::path{LORIMEL_MATRIX_READERS} / fmt::format("{}.drive", name);
    const std::optional<std::string> text = ReadFile(file);
    if (!text)
        throw std::logic_error("no journey " + file.string());
    std::vector<std::string> lines;
    for (const std::string& line : Split(*text, '\n')) {
        if (line.empty() || line.starts_with('#'))
            continue;
        lines.push_back(line.starts_with(kInclude)
                            ? std::string{kInclude} +
                                  (file.parent_path() / line.substr(kInclude.size())).lexically_normal().string()
                            : fmt::format(fmt::runtime(line), fmt::arg("account", player.account),
                                          fmt::arg("coins", player.coins), fmt::arg("level", player.level),
                                          fmt::arg("bought", player.coins + kCoinsBought),
                                          fmt::arg("remote", player.testersOwn ? "a tester's" : "the default"),
                                          fmt::arg("table", player.testersOwn ? kTestersButton : kPackagedButton)));
    }
    return lines;
}

std::vector<std::string> ReaderOf(const DataFolderEntry& entry, const Player& player)
{
    return entry.proof == "home" ? std::vector<std::string>{} : JourneyLines(entry.proof, player);
}

std::vector<std::string> ReaderOf(const Cell& cell, Player player)
{
    // A byte-order mark before a text is no damage to what it says, and a tester's values are whole numbers of either
    // sign, so made negative they are still the tester's.
    player.testersOwn = cell.harm == Harm::Marked || cell.harm == Harm::Negative;
    return ReaderOf(*cell.entry, player);
}

bool IsOfDevelopment(const DataFolderEntry& entry)
{
    return entry.proof.starts_with("dev-");
}

std::span<const std::string_view> IdentityDamages()
{
    return kIdentityDamages;
}

bool AppliesWhileRunning(Harm harm, const DataFolderEntry& entry)
{
    return !IsAnotherUsers(harm) && &entry != &DataFolderEntries::Itself() && Applies(harm, entry);
}

bool AppliesDuringADownload(Harm harm, const DataFolderEntry& entry)
{
    if (harm == Harm::DiskFull)
        return entry.path == "DownLoad/android/**/*.temp";
    if (!kDownloadInstances.contains(entry.path) || IsAnotherUsers(harm))
        return false;
    if (drive::IsOfMeaning(harm))
        return IsMeantFor(harm, entry);
    // The partial file is there while the download runs, though no folder keeps one between runs.
    DataFolderEntry present = entry;
    present.kept = true;
    return Applies(harm, present);
}

std::vector<const DataFolderEntry*> AllEntries()
{
    std::vector<const DataFolderEntry*> entries = {&DataFolderEntries::Itself()};
    for (const DataFolderEntry& entry : DataFolderEntries::All())
        entries.push_back(&entry);
    return entries;
}

std::vector<Cell> AllCells(const fs::path& folder, std::mt19937_64& chance)
{
    std::vector<Cell> cells;
    for (const DataFolderEntry* listed : AllEntries()) {
        const DataFolderEntry& entry = *listed;
        const std::vector<fs::path> instances = InstancesOf(entry, folder);
        if (instances.empty())
            continue;
        for (const HarmInfo& harm : AllHarms()) {
            if (!Applies(harm.harm, entry))
                continue;
            for (const Moment moment : {Moment::BetweenRuns, Moment::WhileRunning, Moment::InALevel}) {
                if (moment != Moment::BetweenRuns && !AppliesWhileRunning(harm.harm, entry))
                    continue;
                const fs::path& instance =
                    instances[std::uniform_int_distribution<std::size_t>(0, instances.size() - 1)(chance)];
                cells.push_back({&entry, harm.harm, instance, moment});
            }
        }
        for (const HarmInfo& harm : AllHarms()) {
            if (AppliesDuringADownload(harm.harm, entry) && !drive::IsOfMeaning(harm.harm))
                cells.push_back({&entry, harm.harm, kDownloadInstances.at(entry.path), Moment::DuringADownload});
        }
        for (const HarmInfo& harm : AllHarms()) {
            if (!IsMeantFor(harm.harm, entry))
                continue;
            // What the folder lacks is written with its content first.
            const std::vector<std::string> parts = ContentOf(entry)
                                                       ? PartsOfContent(harm.harm, *ContentOf(entry))
                                                       : drive::PartsOf(harm.harm, folder / instances.front());
            for (const std::string& part : parts) {
                const Cell between{&entry, harm.harm, InstanceOfPart(harm.harm, instances.front(), part),
                                   Moment::BetweenRuns, part};
                // Also while the game holds what the file said, at the home and in a level, and as a download
                // passes through it.
                for (const Moment moment :
                     {Moment::BetweenRuns, Moment::WhileRunning, Moment::InALevel, Moment::DuringADownload}) {
                    if (moment == Moment::DuringADownload && !AppliesDuringADownload(harm.harm, entry))
                        continue;
                    if (moment != Moment::BetweenRuns && IsBetweenRunsOnly(harm.harm))
                        continue;
                    Cell cell = between;
                    cell.moment = moment;
                    if (const auto inALevel = kInALevel.find(part);
                        moment == Moment::InALevel && inALevel != kInALevel.end())
                        cell.part = inALevel->second;
                    cells.push_back(std::move(cell));
                }
            }
        }
    }

    AddValueSequences(cells);

    const auto named = [&](std::string_view name) { return NamedCell(cells, name); };
    std::vector<std::shared_ptr<const Cell>> identity;
    for (const std::string_view name : kIdentityDamages)
        identity.push_back(named(name));
    const auto after = [](const std::shared_ptr<const Cell>& first, const Cell& then) {
        Cell sequence = then;
        sequence.earlier = first;
        return sequence;
    };
    // Every ordered pair, each damage after itself too.
    for (const auto& first : identity) {
        for (const auto& second : identity)
            cells.push_back(after(first, *second));
    }

    // Each entry that is set aside when it cannot be used, damaged so twice: the second copy set aside must find a name
    // of its own beside the first.
    for (const auto& [entry, harm] : TwiceDamages()) {
        const auto found = std::ranges::find_if(cells, [&](const Cell& cell) {
            return cell.entry == entry && cell.harm == harm && cell.moment == Moment::BetweenRuns && !cell.earlier &&
                   cell.part.empty();
        });
        if (found == cells.end() && InstancesOf(*entry, folder).empty())
            continue;
        if (found == cells.end())
            throw std::logic_error(
                fmt::format("the logged-in folder gives no cell {}:{}", entry->path, InfoOf(harm).name));
        const auto first = std::make_shared<const Cell>(*found);
        if (std::ranges::find(kIdentityDamages, first->Name()) == std::end(kIdentityDamages))
            cells.push_back(after(first, *first));
    }

    // The first damage done while the game runs, at the home or in a level that it then wins, and the second between
    // two runs.
    for (const Moment moment : {Moment::WhileRunning, Moment::InALevel}) {
        for (const auto& damage : identity) {
            Cell running = *damage;
            running.moment = moment;
            const auto first = std::make_shared<const Cell>(std::move(running));
            for (const auto& second : identity)
                cells.push_back(after(first, *second));
        }
    }

    // Three in sequence: each copy of one kind of identity lost in turn, in every order, and a sample of the rest.
    std::set<std::array<std::size_t, 3>> triples;
    const auto indexOf = [](std::string_view name) {
        return static_cast<std::size_t>(std::ranges::find(kIdentityDamages, name) - std::begin(kIdentityDamages));
    };
    for (const auto& copies : kCopiesOfOneKind) {
        std::array<std::size_t, 3> order = {indexOf(copies[0]), indexOf(copies[1]), indexOf(copies[2])};
        std::ranges::sort(order);
        do
            triples.insert(order);
        while (std::ranges::next_permutation(order).found);
    }
    std::vector<std::array<std::size_t, 3>> others;
    for (std::size_t first = 0; first < identity.size(); ++first) {
        for (std::size_t second = 0; second < identity.size(); ++second) {
            for (std::size_t third = 0; third < identity.size(); ++third) {
                if (!triples.contains({first, second, third}))
                    others.push_back({first, second, third});
            }
        }
    }
    std::ranges::shuffle(others, chance);
    others.resize(std::min(others.size(), kSampledTriples));
    std::vector<std::array<std::size_t, 3>> ordered{triples.begin(), triples.end()};
    ordered.insert(ordered.end(), others.begin(), others.end());
    for (const auto& [first, second, third] : ordered) {
        const auto pair = std::make_shared<const Cell>(after(identity[first], *identity[second]));
        cells.push_back(after(pair, *identity[third]));
    }

    // Three in sequence of which one falls during a download, in every order.
    for (const auto& damages : kAroundADownload) {
        std::array<std::shared_ptr<const Cell>, 3> steps = {named(damages[0]), named(damages[1]), named(damages[2])};
        std::ranges::sort(steps, std::less{}, [](const auto& step) { return step->Name(); });
        do {
            const auto pair = std::make_shared<const Cell>(after(steps[0], *steps[1]));
            cells.push_back(after(pair, *steps[2]));
        } while (
            std::ranges::next_permutation(steps, std::less{}, [](const auto& step) { return step->Name(); }).found);
    }
    return cells;
}

bool IsOfALogin(const Cell& cell)
{
    for (const Cell* step = &cell; step; step = step->earlier.get()) {
        if (step->harm == Harm::Borrowed)
            return true;
        const std::string part = step->part.substr(0, step->part.find('>'));
        if (std::ranges::find(kLoginParts, part) != std::end(kLoginParts))
            return true;
    }
    return false;
}

std::vector<std::pair<const DataFolderEntry*, Harm>> TwiceDamages()
{
    std::vector<std::pair<const DataFolderEntry*, Harm>> damages;
    for (const DataFolderEntry& entry : DataFolderEntries::All()) {
        // What the game cannot read, and what is of the wrong kind.
        if (Applies(Harm::Garbage, entry) || IsMeantFor(Harm::Garbage, entry))
            damages.emplace_back(&entry, Harm::Garbage);
        if (const Harm kind = entry.kind == EntryKind::File ? Harm::FolderForFile : Harm::FileForFolder;
            Applies(kind, entry))
            damages.emplace_back(&entry, kind);
        // JSON that reads, and is of no shape that its reader takes; the JSON that a database holds is mended where
        // it lies, and a log that each run begins anew is not set aside between runs.
        if (IsMeantFor(Harm::WrongShape, entry) && !entry.path.ends_with(".db") && !drive::IsLineLog(entry.path))
            damages.emplace_back(&entry, Harm::WrongShape);
    }
    return damages;
}

std::vector<std::string> Unlisted(const fs::path& folder)
{
    std::vector<std::string> faults;
    for (auto walk = fs::recursive_directory_iterator(folder); walk != fs::recursive_directory_iterator(); ++walk) {
        const fs::path relative = walk->path().lexically_relative(folder);
        if (relative == kNotTheGames) {
            walk.disable_recursion_pending();
            continue;
        }
        const DataFolderEntry* entry = DataFolderEntries::Find(relative);
        if (!entry)
            faults.push_back(fmt::format("{} is in the folder, and no entry names it", relative.string()));
        else if (!entry->kept)
            faults.push_back(fmt::format("{} is in the folder, and its entry {} says it is not kept", relative.string(),
                                         entry->path));
    }
    for (const DataFolderEntry& entry : DataFolderEntries::All()) {
        if (entry.kept && InstancesOf(entry, folder).empty())
            faults.push_back(fmt::format("{} is kept, and the folder has none", entry.path));
        else if (entry.kept && !IsPattern(entry.path) && !fs::exists(fs::symlink_status(folder / entry.path)))
            faults.push_back(fmt::format("{} is kept, and the folder lacks it", entry.path));
    }
    return faults;
}

std::string Table()
{
    std::string table = "| entry | | made again |";
    std::string rule = "|---|---|---|";
    for (const HarmInfo& harm : AllHarms()) {
        table += fmt::format(" {} |", harm.name);
        rule += ":-:|";
    }
    table += " losing it costs | its reader proven by |\n" + rule + "---|---|\n";
    for (const DataFolderEntry* listed : AllEntries()) {
        const DataFolderEntry& entry = *listed;
        table += fmt::format("| `{}` | {} | {} |", entry.path, entry.kind == EntryKind::File ? "file" : "folder",
                             entry.remade ? "yes" : "no");
        for (const HarmInfo& harm : AllHarms()) {
            const bool between = Applies(harm.harm, entry) || IsMeantFor(harm.harm, entry);
            const bool running = AppliesWhileRunning(harm.harm, entry) ||
                                 (IsMeantFor(harm.harm, entry) && !IsBetweenRunsOnly(harm.harm));
            const bool downloading = AppliesDuringADownload(harm.harm, entry);
            table += downloading && running ? " ◉ |"
                     : downloading          ? " ◌ |"
                     : running              ? " ● |"
                     : between              ? " ○ |"
                                            : " |";
        }
        table += fmt::format(" {} | `{}` |\n", entry.loss, entry.proof);
    }
    return table;
}

std::string PairTable()
{
    const auto quoted = [](const auto& names) {
        std::vector<std::string> each;
        for (const auto& name : names)
            each.push_back(fmt::format("`{}`", name));
        return fmt::format("{}", fmt::join(each, ", "));
    };
    std::string table = fmt::format("| first | then |\n|---|---|\n| each of {} | each of them, itself too |\n",
                                    quoted(kIdentityDamages));
    table += "| each of them at the home (`:running`) or in a level that is then won (`:playing`) | each of them |\n";
    std::vector<std::string> twice;
    for (const auto& [entry, harm] : TwiceDamages())
        twice.push_back(fmt::format("{}:{}", entry->path, InfoOf(harm).name));
    table += fmt::format("| each of {} | itself |\n", quoted(twice));
    table += fmt::format("| each of {} | each damage to one value of `server/server.db` |\n", quoted(kBeforeAValue));
    table += fmt::format("| each damage to one value of `server/server.db` | each of {} |\n", quoted(kAfterAValue));
    table += "\nThe triples, each copy of one kind of identity lost in turn, in every order:\n\n";
    for (const auto& copies : kCopiesOfOneKind)
        table += fmt::format("- {}\n", quoted(copies));
    table += "\nThe triples of which one damage falls during a download, in every order:\n\n";
    for (const auto& damages : kAroundADownload)
        table += fmt::format("- {}\n", quoted(damages));
    return table;
}

} // namespace lorimel::matrix
