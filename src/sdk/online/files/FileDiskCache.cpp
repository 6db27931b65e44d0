#include "sdk/online/files/FileDiskCache.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/core/UsableFile.h"
#include "engine/host/DataFolderEntries.h"
#include "engine/http/PeerLimits.h"
#include "engine/time/Time.h"
#include "sdk/core/DebugUtil.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <optional>

namespace lorimel {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kMillisecondsPerSecond = 1000;
/// Room for the label in front of the file's own bytes: its times and the validators of one response.
constexpr std::uintmax_t kLongestLabel = 64 * 1024;

/// A response's validator, and the request header that quotes it.
constexpr std::pair<const char*, const char*> kValidators[] = {{"ETag", "If-None-Match"},
                                                               {"Last-Modified", "If-Modified-Since"}};

/// The first line of a cached file, as JSON. The file's own bytes follow.
struct Label {
    std::int64_t stored = 0;
    std::int64_t freshUntil = 0;
    HttpHeaders conditions;
    /// The name that the file was stored under, and the length of its bytes: the cache's of older versions had none.
    std::string key;
    std::optional<std::int64_t> length;
};

void to_json(Json& json, const Label& label)
{
    json = {{"stored", label.stored}, {"freshUntil", label.freshUntil}, {"conditions", label.conditions}};
    if (!label.key.empty())
        json["key"] = label.key;
    if (label.length)
        json["length"] = *label.length;
}

std::optional<Label> ParseLabel(std::string_view line)
{
    try {
        const Json json = Json::parse(line);
        Label label;
        json.at("stored").get_to(label.stored);
        json.at("freshUntil").get_to(label.freshUntil);
        json.at("conditions").get_to(label.conditions);
        if (json.contains("key"))
            json.at("key").get_to(label.key);
        if (json.contains("length"))
            label.length = json.at("length").get<std::int64_t>();
        return label;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// Why a label cannot be taken for the file that it stands in front of; empty where it can.
std::string Untrue(const Label& label, const std::string& key, std::string_view bytes)
{
    if (!label.key.empty() && label.key != key)
        return fmt::format("it holds the file stored as {}", label.key);
    if (label.length && *label.length != static_cast<std::int64_t>(bytes.size()))
        return fmt::format("it holds {} bytes of a file of {}", bytes.size(), *label.length);
    return {};
}

std::optional<Label> ReadLabel(std::istream& file)
{
    std::string line;
    std::getline(file, line);
    return ParseLabel(line);
}

/// No longer than the cache keeps anything, whatever the host asks for.
std::int64_t MaxAgeSeconds(const std::string& cacheControl)
{
    if (cacheControl.find("no-cache") != std::string::npos)
        return 0;
    for (const std::string& directive : Split(cacheControl, ',')) {
        const auto pieces = Split(Trim(directive), '=');
        if (pieces.front() == "max-age")
            return std::clamp<std::int64_t>(ParseNumber<std::int64_t>(pieces.back()).value_or(0), 0,
                                            peer_limits::kMaxFreshSeconds);
    }
    return 0;
}

/// Whether a cached file may be opened. One that no file could be, a FIFO that would hold the game up as it is
/// opened among them, is set aside where it is met: the start no longer goes through the cache before it is used.
bool IsOpenable(const fs::path& path)
{
    const std::unique_lock held = HoldSettingAside();
    if (IsUsableAs(path, EntryKind::File))
        return true;
    try {
        SetAside(path);
    } catch (const fs::filesystem_error& error) {
        DebugUtil::LogWarning("{}", error.what());
    }
    return false;
}

} // namespace

void FileDiskCache::Trim(std::chrono::milliseconds maxAge, std::uintmax_t maxBytes, const std::stop_token& stop) const
{
    const fs::file_time_type began = fs::file_time_type::clock::now();
    // A file stored, or being stored, since then is in use.
    const auto isNew = [began](const fs::path& path) {
        std::error_code ignored;
        return fs::last_write_time(path, ignored) >= began;
    };
    std::error_code error;
    std::multimap<std::int64_t, fs::path, std::greater<>> newestFirst;
    for (auto entry = fs::directory_iterator{folder_, error};
         !error && !stop.stop_requested() && entry != fs::directory_iterator{}; entry.increment(error)) {
        // What was set aside is kept, and a FIFO is not waited on.
        if (IsSetAside(entry->path().filename().string()) || isNew(entry->path()) || !IsOpenable(entry->path()))
            continue;
        std::ifstream file{entry->path(), std::ios::binary};
        if (const std::optional<Label> label = ReadLabel(file))
            newestFirst.emplace(label->stored, entry->path());
        else
            SetAsideUnusable(entry->path(), "no label of the cache's");
    }

    std::uintmax_t total = 0;
    for (const auto& [stored, path] : newestFirst) {
        if (stop.stop_requested())
            return;
        const std::uintmax_t size = fs::file_size(path, error);
        total += error ? 0 : size;
        if ((total > maxBytes || Time::UtcMillis() - stored > maxAge.count()) && !isNew(path))
            fs::remove(path, error);
    }
}

std::optional<FileDiskCache::Entry> FileDiskCache::Find(const std::string& key) const
{
    if (!IsOpenable(folder_ / key))
        return std::nullopt;
    // A file without its label is set aside, and fetched again, and so is one whose label is not true of it: another
    // file's, or one cut short or grown since it was stored.
    std::optional<Label> label;
    const std::optional<std::string> bytes =
        ReadUsableFile(folder_ / key, peer_limits::kMaxFetchedFileBytes + kLongestLabel,
                       [&label, &key](std::string_view bytes, std::string& why) {
                           const std::size_t end = bytes.find('\n');
                           label = ParseLabel(bytes.substr(0, end));
                           if (!label || end == std::string_view::npos) {
                               why = "no label of the cache's";
                               return false;
                           }
                           why = Untrue(*label, key, bytes.substr(end + 1));
                           return why.empty();
                       });
    if (!bytes)
        return std::nullopt;
    const std::int64_t now = Time::UtcMillis();
    if (std::error_code ignored; now - label->stored > maxAge_.count()) {
        fs::remove(folder_ / key, ignored);
        return std::nullopt;
    }
    // Fresh for no longer than the cache ever grants, and not at all when stored in what is still the future: it is
    // then asked after, as a stale file is.
    const std::int64_t freshUntil =
        std::min(label->freshUntil, label->stored + peer_limits::kMaxFreshSeconds * kMillisecondsPerSecond);
    const bool isFresh = label->stored <= now && now < freshUntil;
    return Entry{bytes->substr(bytes->find('\n') + 1), isFresh, label->conditions};
}

void FileDiskCache::Store(const std::string& key, const HttpResponse& response) const
{
    const std::string cacheControl = ToLower(response.Header("Cache-Control").value_or(""));
    const std::int64_t now = Time::UtcMillis();
    Label label{now,
                now + MaxAgeSeconds(cacheControl) * kMillisecondsPerSecond,
                {},
                key,
                static_cast<std::int64_t>(response.body.size())};
    for (const auto& [validator, condition] : kValidators) {
        if (const auto value = response.Header(validator))
            label.conditions.emplace_back(condition, *value);
    }

    const bool reusable = label.freshUntil > now || !label.conditions.empty();
    if (std::error_code ignored; !reusable || cacheControl.find("no-store") != std::string::npos)
        fs::remove(folder_ / key, ignored);
    else if (DataFolderEntries::MakeFoldersFor(folder_ / key) ||
             !WriteFile(folder_ / key, ToText(Json(label)) + '\n' + response.body))
        DebugUtil::LogWarning("a fetched file could not be cached");
}

} // namespace lorimel
