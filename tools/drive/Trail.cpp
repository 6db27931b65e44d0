/*
 * Writes a line of clock and save version for each frame, and checks the save left on disk against
 * the lines of the run before. The constructor reads the old trail and the preferences, Begin
 * judges them and opens the files for writing, and Record then adds to both, so they must be
 * called in that order. Without an old trail nothing is judged. Order ids go to a second file,
 * which is appended to and never cleared here.
 */
#include "drive/Trail.h"

#include "drive/Driver.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "platform/NativeServices.h"
#include "sdk/core/crypto/Base64.h"
#include "sdk/core/crypto/RijndaelManager.h"
#include "sdk/core/storage/StorageManager.h"

#include <fmt/format.h>

namespace lorimel::drive {
namespace {

namespace fs = std::filesystem;

std::string Deciphered(const PreferenceMap& values, const std::string& key)
{
    const auto found = values.find(key);
    if (found == values.end())
        throw Failure("the save has no " + key);
    const std::string* text = std::get_if<std::string>(&found->second);
    try {
        return RijndaelManager::Instance().DecryptStringFromBytes(Base64::Decode(text ? *text : ""));
    } catch (const std::exception& error) {
        throw Failure(fmt::format("the save's {} cannot be deciphered: {}", key, error.what()));
    }
}

using Frames = std::vector<std::pair<std::int64_t, std::uint64_t>>;

/// The clock and the save's version in each frame.
Frames ReadFrames(const fs::path& file)
{
    std::ifstream in{file};
    Frames frames;
    std::int64_t millis = 0;
    std::uint64_t version = 0;
    // Reading stops at the first pair that is not complete, and a file that does not exist gives
    // no frames, as on a first run.
    while (in >> millis >> version)
        frames.emplace_back(millis, version);
    return frames;
}

/// The version that the save must have reached: the highest that the game held a whole save age before its end.
std::optional<std::uint64_t> RequiredVersion(const fs::path& file)
{
    const Frames frames = ReadFrames(file);
    if (frames.empty())
        return std::nullopt;
    // With frames at 1000, 2000 and 3000 ms holding versions 3, 4 and 5, the limit is 1500 and
    // version 3 is required. A run shorter than the save age requires only 0.
    const std::int64_t until = frames.back().first - Trail::kMostSaveAgeMillis;
    std::uint64_t required = 0;
    for (const auto& [when, reached] : frames) {
        if (when <= until)
            required = std::max(required, reached);
    }
    return required;
}

} // namespace

Trail::Trail(fs::path file, const fs::path& dataFolder)
    : file_{std::move(file)}, ordersFile_{file_.string() + ".orders"}
{
    const Frames frames = ReadFrames(file_);
    // With no run before to judge, the preferences are left to the game: a reading of them would write beside them.
    if (frames.empty())
        return;
    endedAt_ = frames.back().first;
    const fs::path preferences = dataFolder / "preferences.db";
    // The map stays empty then, and JudgeSave fails for want of a save, since the old trail shows
    // that a run took place.
    if (!fs::exists(preferences))
        return;
    try {
        onDisk_ = PreferenceFile{preferences}.ReadAll();
    } catch (const PreferenceFile::Error& error) {
        throw Failure(fmt::format("the preferences cannot be read after a kill: {}", error.what()));
    }
}

void Trail::Begin()
{
    // The old trail must be judged before it is opened below, which empties it. The orders already
    // on file are loaded so that Record does not write them a second time.
    JudgeSave();
    out_.open(file_, std::ios::trunc);
    orders_.open(ordersFile_, std::ios::app);
    knownOrders_ = Orders(file_);
}

void Trail::JudgeSave() const
{
    const std::optional<std::uint64_t> required = RequiredVersion(file_);
    if (!required)
        return;
    // The preferences were read when this object was made, so a key with this ending was already
    // on disk by then.
    for (const auto& [key, value] : onDisk_) {
        if (key.ends_with(".damaged"))
            throw Failure("a boot after a kill found the save damaged, and set aside " + key);
    }
    Json save;
    try {
        save = ParseJson(Deciphered(onDisk_, "StorageData"));
    } catch (const std::exception& error) {
        throw Failure(fmt::format("the save is not whole after a kill: {}", error.what()));
    }
    if (!save.is_object() || !save.contains("StorageCommon"))
        throw Failure("the save is not whole after a kill");
    // A version that is no number fails like one that is too low, and is reported as 0. One above
    // the required version passes, as the game may have saved later.
    const std::optional<std::uint64_t> version = ParseNumber<std::uint64_t>(Deciphered(onDisk_, "StorageVersion"));
    if (!version || *version < *required)
        throw Failure(fmt::format("after a kill the save is at version {}, where a save {} ms old would be at {}",
                                  version.value_or(0), kMostSaveAgeMillis, *required));
}

void Trail::Record(std::int64_t utcMillis)
{
    const StorageManager& storage = StorageManager::Instance();
    if (storage.Inited())
        lastVersion_ = storage.LocalVersion();
    // Until the storage is ready the last known version is repeated, at first 0, so that the clock
    // is still recorded. The flush passes the line to the system at once, where it outlasts a kill
    // of the process.
    out_ << utcMillis << ' ' << lastVersion_ << '\n' << std::flush;

    // The store's ledger holds each charge until the game confirms it, which takes more than a frame.
    const Json ledger = Json::parse(NativeServices::OwnedPurchases(), nullptr, false);
    if (!ledger.is_array())
        return;
    // The "json" member is itself JSON in a string and is parsed a second time. An entry that
    // gives no order id is passed over.
    for (const Json& entry : ledger) {
        const Json order = Json::parse(entry.value("json", ""), nullptr, false);
        const std::string id = order.is_object() ? order.value("orderId", "") : "";
        if (!id.empty() && knownOrders_.insert(id).second)
            orders_ << id << '\n' << std::flush;
    }
}

std::set<std::string> Trail::Orders(const fs::path& file)
{
    // The suffix must match the one that the constructor gives ordersFile_. A missing file gives
    // an empty set.
    std::set<std::string> orders;
    std::ifstream in{file.string() + ".orders"};
    for (std::string line; std::getline(in, line);)
        orders.insert(line);
    return orders;
}

} // namespace lorimel::drive
