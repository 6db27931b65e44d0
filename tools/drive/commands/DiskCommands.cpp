/*
 * Makes storage go wrong on request and checks what the data folder looks like afterwards. A
 * damage is done at once, waits in a list until DamageFiles empties it, or waits in a single slot
 * for a download event; all three ways end in Spoil. The pretended free space is kept in an
 * environment variable, which KeepDiskFreeAcrossRestart reads back. What goes wrong in the helpers
 * is passed on as a Failure.
 */
#include "drive/commands/Command.h"

#include "drive/Harms.h"
#include "drive/MeaningHarms.h"
#include "drive/ServerSetup.h"
#include "engine/core/Files.h"
#include "engine/host/Application.h"
#include "engine/preferences/PreferenceFile.h"
#include "sdk/core/events/EventManager.h"
#include "sdk/core/events/SDKEvents.h"

#include <fstream>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace lorimel::drive {
namespace {

namespace fs = std::filesystem;

/// A full disk, as this process sees it: no file may grow past a few pages. A restart keeps the limit.
void Disk(Driver&, const Arguments& arguments)
{
    // A misspelt state fails here, before any limit is touched.
    const bool full = arguments.Text(0) == "full";
    if (!full && arguments.Text(0) != "free")
        throw Failure("the disk is full or free");
    try {
        FillTheDisk(full);
    } catch (const std::runtime_error& error) {
        throw Failure(error.what());
    }
}

/// A file of the data folder that may not be replaced from now on, in this run only, as a disk that refuses it.
void Refuse(Driver&, const Arguments& arguments)
{
    constexpr std::pair<std::string_view, int> kReasons[] = {
        {"none", 0},      {"ENOSPC", ENOSPC}, {"EDQUOT", EDQUOT}, {"EIO", EIO},
        {"EROFS", EROFS}, {"EACCES", EACCES}, {"EPERM", EPERM},
    };
    // Without a second word the reason is EIO; "none" hands on the error number 0.
    const std::string named = arguments.Has(1) ? arguments.Text(1) : "EIO";
    const auto reason = std::ranges::find(kReasons, named, &std::pair<std::string_view, int>::first);
    if (reason == std::end(kReasons))
        throw Failure("there is no reason called " + named);
    try {
        RefuseToReplace(Application::DataFolder() / arguments.Text(0), reason->second);
    } catch (const std::runtime_error& error) {
        throw Failure(error.what());
    }
}

/// Carries the pretended free space across a restart.
constexpr const char* kFreeBytesVariable = "LORIMEL_DRIVE_FREE_BYTES";

/// What the disk says it can still take; a restart keeps it.
void DiskFree(Driver&, const Arguments& arguments)
{
    // The variable goes together with the pretence, or the next restart would bring the old number
    // back.
    if (arguments.Text(0) == "real") {
        ::unsetenv(kFreeBytesVariable);
        return PretendFreeBytes(std::nullopt);
    }
    // Parsed before anything is set, so a word that is no number leaves both the variable and the
    // pretence as they were.
    const std::uint64_t bytes = arguments.Integer(0);
    ::setenv(kFreeBytesVariable, std::to_string(bytes).c_str(), 1);
    // The variable serves the next start, this call the present run.
    PretendFreeBytes(bytes);
}

/// A harm, or bits of the save flipped inside whole preferences where there is none. A harm of meaning spoils the part
/// named, or the first that it finds.
struct Spoiling {
    fs::path file;
    // Empty stands for the flipped bits of the save, which DamageSave does.
    std::optional<Harm> harm;
    std::string part;
};

// Shared by Damage, which adds to it, and DamageFiles, which takes everything out. The order of
// the commands is kept.
std::vector<Spoiling>& Spoilings()
{
    static std::vector<Spoiling> spoilings;
    return spoilings;
}

/// A harm that waits for the first download to begin, and what became of it.
struct DownloadDamage {
    Spoiling damage;
    // Set when the first download starts, before the harm is tried, so it is true even when the
    // harm failed.
    bool done = false;
    // Why the harm failed, kept as text for ExpectDamaged; empty when it succeeded.
    std::string fault;
};

// Filled once and not emptied again, so a run takes one damage of this kind, even after it has
// been done.
std::optional<DownloadDamage>& WaitingForADownload()
{
    static std::optional<DownloadDamage> waiting;
    return waiting;
}

void Spoil(const Spoiling& damage);

/// Once the first download has its partial file open and its transfer on the way.
void DamageWhenADownloadBegins(Spoiling damage)
{
    if (WaitingForADownload())
        throw Failure("a damage already waits for a download");
    // Filled before the subscription, because the handler reads it without asking whether it is
    // there.
    WaitingForADownload().emplace(DownloadDamage{std::move(damage)});
    EventManager::Instance().Subscribe<DownloadFileEvent>([](const DownloadFileEvent& event) {
        DownloadDamage& waiting = *WaitingForADownload();
        // The exchange runs only for the stage "start", so other stages do not use up the damage.
        // The first start finds false and goes on; a second finds true and returns.
        if (event.stage != "start" || std::exchange(waiting.done, true))
            return;
        try {
            Spoil(waiting.damage);
        } catch (const Failure& failure) {
            // Kept rather than thrown, as a Failure leaving the handler would go up into the code
            // that sent the event.
            waiting.fault = failure.what();
        }
    });
}

void ExpectDamaged(Driver&, const Arguments&)
{
    // Asked in this order because each question needs the one before: a damage was ordered, a
    // download set it off, and it left no fault.
    if (!WaitingForADownload())
        throw Failure("no damage waits for a download");
    if (!WaitingForADownload()->done)
        throw Failure("no download began, so the damage was not done");
    if (!WaitingForADownload()->fault.empty())
        throw Failure(WaitingForADownload()->fault);
}

void Damage(Driver&, const Arguments& arguments)
{
    const fs::path file = Application::DataFolder() / arguments.Text(0);
    const std::string written = arguments.Has(1) ? arguments.Text(1) : "over";
    // "dropped:sessions" gives the damage "dropped" and the part "sessions". A word without a
    // colon is the damage as a whole.
    const std::size_t colon = written.find(':');
    const std::string how = written.substr(0, colon);
    // The case without a colon needs its own branch: npos + 1 wraps to 0, and the whole word would
    // become the part.
    const std::string part = colon == std::string::npos ? "" : written.substr(colon + 1);
    const std::string when = arguments.Has(2) ? arguments.Text(2) : "";
    if (!when.empty() && when != "now" && when != "downloading")
        throw Failure("the damage is done when the game has quit, now, or when a download begins");
    // Stays empty for "save", which is no harm of the matrix; Spoil and the checks below read it
    // that way.
    std::optional<Harm> harm;
    try {
        if (how != "save")
            harm = HarmNamed(how);
    } catch (const std::invalid_argument& error) {
        throw Failure(error.what());
    }
    // What spoils or takes away content needs something there.
    const bool needsFile = !harm || *harm == Harm::Missing || *harm == Harm::Empty || *harm == Harm::CutShort ||
                           *harm == Harm::Garbage || *harm == Harm::NoPermission || *harm == Harm::ReadOnly ||
                           *harm == Harm::Unlistable || *harm == Harm::HardLink || IsOfMeaning(*harm);
    if (!part.empty() && !(harm && IsOfMeaning(*harm)))
        throw Failure("only a damage of meaning spoils a part of a file");
    // Comes before the check for the file, which may not exist until the download has begun.
    if (when == "downloading")
        return DamageWhenADownloadBegins({file, harm, part});
    // Looks at the entry itself and not at what a link points to, so a dangling link counts as
    // being there.
    if (needsFile && !fs::exists(fs::symlink_status(file)))
        throw Failure("there is no file " + file.string());
    if (when == "now")
        Spoil({file, harm, part});
    else
        Spoilings().push_back({file, harm, part});
}

/// Flips bits in the middle of the enciphered save, which leaves the preferences themselves whole.
void DamageSave(const fs::path& file)
{
    constexpr const char* kSaveKey = "StorageData";
    PreferenceFile preferences{file};
    PreferenceMap values = preferences.ReadAll();
    // A missing key and a value that is no string both end as null, and so in the Failure below.
    auto* save = values.contains(kSaveKey) ? std::get_if<std::string>(&values.at(kSaveKey)) : nullptr;
    if (!save || save->size() < 2)
        throw Failure("there is no save in " + file.string());
    // Up to eight bytes from the middle on: 50 to 57 of a save of 100 bytes, but only 1 and 2 of
    // one of three. The exclusive or changes each of them for certain and keeps the length.
    for (std::size_t at = save->size() / 2; at < std::min(save->size(), save->size() / 2 + 8); ++at)
        (*save)[at] = static_cast<char>((*save)[at] ^ 0x5a);
    preferences.Write(values, {kSaveKey});
}

void Spoil(const Spoiling& damage)
{
    try {
        if (damage.harm && IsOfMeaning(*damage.harm)) {
            const std::vector<std::string> parts = PartsOf(*damage.harm, damage.file);
            // Fails when the file offers no part at all, or not the one asked for; a harm without
            // a named part takes the first.
            if (parts.empty() || (!damage.part.empty() && std::ranges::find(parts, damage.part) == parts.end()))
                throw Failure(fmt::format("{} has no part that this damage spoils", damage.file.string()));
            InflictOnPart(*damage.harm, damage.file, damage.part.empty() ? parts.front() : damage.part);
        } else if (damage.harm) {
            Inflict(*damage.harm, damage.file);
        } else {
            DamageSave(damage.file);
        }
    } catch (const std::exception& error) {
        // Callers see one type whatever the harm threw. The download handler depends on this,
        // since it catches nothing but Failure.
        throw Failure(error.what());
    }
}

/// Nothing that the game keeps is open to other users of the machine.
void ExpectPrivate(Driver&, const Arguments&)
{
    // Any right for the group or for others counts: 0600 passes, 0640 does not. Links are left
    // out, as lstat gives the mode of the link and not of its target.
    const auto openToOthers = [](const fs::path& path) {
        struct stat status{};
        return ::lstat(path.c_str(), &status) == 0 && !S_ISLNK(status.st_mode) && (status.st_mode & 077) != 0;
    };
    const fs::path folder = Application::DataFolder();
    // The walk below begins with the contents, so the folder itself is asked about first.
    if (openToOthers(folder))
        throw Failure("others may use " + folder.string());
    for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::recursive_directory_iterator(); ++entry) {
        // What stands in for the resource server is not the game's.
        if (entry->path() == PublishedFolder()) {
            // Without this only the folder's own entry would be skipped, and the walk would still
            // go into it.
            entry.disable_recursion_pending();
            continue;
        }
        if (openToOthers(entry->path()))
            throw Failure("others may use " + entry->path().string());
    }
}

/// So many entries of the data folder have been set aside as damaged.
void ExpectSetAside(Driver& driver, const Arguments& arguments)
{
    const auto wanted = static_cast<std::size_t>(arguments.Integer(0));
    // Counts afresh on each try, so entries that are set aside a little later are still found.
    driver.Insist([&]() -> std::string {
        std::vector<std::string> aside;
        const fs::path folder = Application::DataFolder();
        std::error_code error;
        // The forms with an error code do not throw when an entry vanishes during the walk; an
        // error ends this count early.
        for (auto entry = fs::recursive_directory_iterator(folder, error);
             !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
            if (entry->path() == PublishedFolder()) {
                entry.disable_recursion_pending();
                continue;
            }
            // Only an entry's own name counts, wherever the mark stands in it. What lies inside a
            // folder set aside is not counted for the folder's name.
            if (entry->path().filename().string().find(".damaged") != std::string::npos)
                aside.push_back(fs::relative(entry->path(), folder).string());
        }
        // The count must match exactly, so 0 asks that nothing was set aside.
        if (aside.size() == wanted)
            return "";
        std::string said = fmt::format("{} are set aside", aside.size());
        for (const std::string& name : aside)
            said += " " + name;
        return said;
    });
}

} // namespace

void DamageFiles()
{
    // The list is taken out before the first harm, so a Failure halfway drops the rest and a later
    // call does not repeat any.
    for (const Spoiling& damage : std::exchange(Spoilings(), {}))
        Spoil(damage);
}

void KeepDiskFreeAcrossRestart()
{
    // Without the variable nothing is pretended.
    if (const char* bytes = std::getenv(kFreeBytesVariable))
        PretendFreeBytes(std::strtoull(bytes, nullptr, 10));
}

std::vector<Command> DiskCommands()
{
    // Accepts counts the blanks and brackets in these usages, so a choice such as now|downloading
    // is written without blanks.
    return {
        {"disk STATE", "full or free: whether files of this process may grow, also after a restart", Disk},
        {"refuse FILE [REASON]",
         "from now on in this run, no file may be renamed over FILE of the data folder: ENOSPC, EDQUOT, EIO (the "
         "default), EROFS, EACCES, EPERM, or none again",
         Refuse},
        {"disk-free BYTES", "how much the disk says that it can still take, or real: also after a restart", DiskFree},
        {"damage FILE [HOW] [now|downloading]",
         "spoils an entry of the data folder once the game has quit, at once, or as soon as the first download has "
         "begun: over (its start, the default), "
         "delete, or any damage of the matrix (missing, empty, cut, garbage, folder, file, fifo, socket, zero, "
         "dangling, loop, denied, theirs, unlisted, hardlink, huge, and those of meaning, which take a part after a "
         "colon: dropped:sessions); save flips bits of the save in whole preferences",
         Damage},
        {"expect-damaged", "the damage that waited for a download was done", ExpectDamaged},
        {"expect-set-aside COUNT", "so many entries of the data folder are set aside as damaged", ExpectSetAside},
        {"expect-private", "nothing in the data folder is open to other users", ExpectPrivate},
    };
}

} // namespace lorimel::drive
