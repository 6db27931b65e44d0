#include "app/Launch.h"
#include "bench/Benchmark.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/host/Application.h"
#include "engine/http/PeerLimits.h"
#include "framework/application/Main.h"
#include "sdk/core/ConfigurationController.h"
#include "sdk/core/crypto/Digest.h"
#include "sdk/core/events/EventManager.h"
#include "sdk/core/events/SDKEvents.h"
#include "sdk/online/bundles/FilePathTools.h"
#include "sdk/online/bundles/VersionInfo.h"
#include "sdk/online/bundles/VersionManager.h"
#include "support/ScriptedPeer.h"
#include "ui/window/UIManager.h"

#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <map>

namespace lorimel::bench {
namespace {

namespace fs = std::filesystem;

/// How long a start is watched for the failed-download box; a start that shows none by then is reported at it.
constexpr double kPatienceSeconds = 120;
constexpr char kDigest[] = "0123456789abcdef0123456789abcdef";

/// The game's own manifest, with as many more bundles in its first group as fit in the manifest's bound: entries as
/// short as an entry may be, of files that nobody has.
std::string PaddedManifest(const std::string& own)
{
    Json manifest = ParseJson(own);
    Json& bundles = manifest["ResGroups"].begin().value()["AssetBundles"];
    const std::size_t room = peer_limits::kMaxManifestBytes - own.size();
    std::size_t used = 0;
    for (int index = 0;; ++index) {
        const std::string name = fmt::format("unserved/{}.ab", index);
        Json entry = {{"HashString", kDigest}, {"Size", 1}};
        used += name.size() + entry.dump().size() + 4;
        if (used > room)
            break;
        bundles[name] = std::move(entry);
    }
    return ToText(manifest);
}

/// Counts each attempt that a download makes, which begins with its request for the size.
class RequestCounter final : public IEventHandler<DownloadFileEvent> {
public:
    RequestCounter() { EventManager::Instance().Subscribe<DownloadFileEvent>(this); }
    ~RequestCounter() { EventManager::Instance().Unsubscribe<DownloadFileEvent>(this); }

    void OnNotify(const DownloadFileEvent& event) override
    {
        if (event.stage == "head_start")
            ++requests;
    }

    int requests = 0;
};

bool BoxIsOpen()
{
    for (const Handle<UIWindow>& window : UIManager::Instance().Windows()) {
        if (window && window->WindowName() == "CommonDialogPanel")
            return true;
    }
    return false;
}

} // namespace

/// How long reading a manifest of the longest allowed takes, and how a start goes whose manifest lists as many bundles
/// as it can that no host has: how long until the failed-download box, how many downloads it tried, and the partial
/// files that it left.
void MeasureUnservedBundles()
{
    const fs::path published = fs::path{Application::DataFolder()} / "published";
    const fs::path platform = published / FilePathTools::kTargetName;
    fs::create_directories(published);
    fs::copy(FilePathTools::PackagedAssetsPathPlatform(), platform,
             fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    const fs::path manifestFile = platform / VersionManager::RemoteVersionFileName();
    const std::string padded = PaddedManifest(ReadFile(manifestFile).value());
    if (!WriteFile(manifestFile, padded))
        throw std::runtime_error("cannot write the manifest");

    const std::vector<double> reads = TimeEach(5, [&] { VersionInfo::FromText(padded); });
    Report("manifest_read_ms_at_its_bound", Percentile(reads, 50));
    // What of it the main thread does: a long manifest is read as JSON in the background.
    const Json json = ParseJson(padded);
    const std::vector<double> judged = TimeEach(5, [&] { VersionInfo::FromJson(json); });
    Report("manifest_main_thread_ms_at_its_bound", Percentile(judged, 50));
    Report("manifest_bytes_read", static_cast<double>(padded.size()));

    const Launch game{ServerChoice{.assetFolder = published}};
    const RequestCounter counter;
    const auto start = std::chrono::steady_clock::now();
    const auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    while (seconds() < kPatienceSeconds && !(Main::HasGame() && BoxIsOpen()))
        RunWholeFrame();
    Report("seconds_until_the_failed_download_box_for_unserved_bundles", seconds());
    Report("download_requests_for_unserved_bundles", counter.requests);

    std::size_t partials = 0;
    std::error_code error;
    for (const fs::directory_entry& entry :
         fs::recursive_directory_iterator(FilePathTools::PersistentFolderPathPlatform(), error)) {
        if (entry.path().extension() == ".temp")
            ++partials;
    }
    Report("partial_files_left_by_unserved_bundles", static_cast<double>(partials));
}

/// A start against a file host that serves the manifest of the longest allowed and then says nothing to any request
/// for a bundle: how long until the failed-download box, and how many downloads it tried.
void MeasureSilentFileHost()
{
    const std::string padded = PaddedManifest(
        ReadFile(fs::path{FilePathTools::PackagedAssetsPathPlatform()} / VersionManager::RemoteVersionFileName())
            .value());
    const ScriptedPeer host{[&padded](ScriptedPeer::Connection& client) {
        const std::string request = client.ReadRequest();
        if (request.starts_with("GET /assets/android/Version."))
            return void(client.Write(ScriptedPeer::Response(200, "", padded)));
        client.WaitForHangUp();
    }};

    const Launch game;
    ConfigurationController& settings = ConfigurationController::Instance();
    settings.Res_Server_URL_Release = settings.Res_Server_URL_Beta = host.Url() + "/assets/";
    const RequestCounter counter;
    const auto start = std::chrono::steady_clock::now();
    const auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    while (seconds() < peer_limits::kMaxStartDownloadSeconds + 10 && !(Main::HasGame() && BoxIsOpen()))
        RunWholeFrame();
    Report("seconds_until_the_failed_download_box_for_a_silent_file_host", seconds());
    Report("download_requests_for_a_silent_file_host", counter.requests);
}

} // namespace lorimel::bench

namespace lorimel::bench {

/// A start whose manifest lists as many more bundles as it may, each of a few bytes and with its true digest, all of
/// which its file host serves: how long the start takes to fetch them, and its longest frame.
void MeasureManySmallBundles()
{
    Json manifest = ParseJson(
        ReadFile(fs::path{FilePathTools::PackagedAssetsPathPlatform()} / VersionManager::RemoteVersionFileName())
            .value());
    Json& bundles = manifest["ResGroups"]["UI"]["AssetBundles"];
    std::size_t listed = 0;
    for (const auto& [name, group] : manifest["ResGroups"].items())
        listed += group["AssetBundles"].size();
    std::map<std::string, std::string> files;
    for (std::size_t index = 0; listed + index < peer_limits::kMaxManifestBundles; ++index) {
        const std::string name = fmt::format("small/{}.ab", index);
        const std::string bytes = fmt::format("bundle {:08}", index);
        bundles[name] = {{"HashString", Digest::Md5Hex(bytes)}, {"Size", bytes.size()}};
        files[name] = bytes;
    }
    const std::string text = ToText(manifest);
    // What one writing of the local manifest costs the main thread once it lists them all.
    const VersionInfo local = VersionInfo::FromText(text).value();
    const fs::path written = fs::path{Application::DataFolder()} / "local-manifest.txt";
    Report(
        "local_manifest_write_ms_at_4096_bundles",
        Percentile(
            TimeEach(5, [&] { VersionManager::CreateFile(written.parent_path(), written.filename(), local.ToText()); }),
            50));
    fs::remove(written);
    const fs::path packaged = FilePathTools::PackagedAssetsPathPlatform();
    const ScriptedPeer host{[&](ScriptedPeer::Connection& client) {
        const std::string request = client.ReadRequest();
        // A connection that the game let go of before its request says nothing.
        const std::vector<std::string> words = Split(request, ' ');
        if (words.size() < 2)
            return;
        const std::string path = words[1];
        if (path.starts_with("/assets/android/Version."))
            return void(client.Write(ScriptedPeer::Response(200, "", text)));
        // Bundles are asked for below the manifest's version.
        const std::string below = path.substr(std::min(path.size(), path.find('/', sizeof "/assets/android/") + 1));
        const auto found = files.find(below);
        std::string body;
        if (found != files.end())
            body = found->second;
        else if (auto bytes = ReadFile(packaged / below))
            body = std::move(*bytes);
        else
            return void(client.Write(ScriptedPeer::Response(404)));
        if (request.starts_with("HEAD"))
            client.Write(fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n", body.size()));
        else
            client.Write(ScriptedPeer::Response(200, "", body));
    }};

    const Launch game;
    ConfigurationController& settings = ConfigurationController::Instance();
    settings.Res_Server_URL_Release = settings.Res_Server_URL_Beta = host.Url() + "/assets/";
    const RequestCounter counter;
    const auto start = std::chrono::steady_clock::now();
    const auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    double longest = 0;
    const auto home = [] {
        for (const Handle<UIWindow>& window : UIManager::Instance().Windows()) {
            if (window && (window->WindowName() == "UILogin" || window->WindowName() == "UIDecorationMain"))
                return true;
        }
        return false;
    };
    while (seconds() < peer_limits::kMaxStartDownloadSeconds + 10 && !(Main::HasGame() && (BoxIsOpen() || home()))) {
        const double before = seconds();
        RunWholeFrame();
        longest = std::max(longest, seconds() - before);
    }
    Report("seconds_until_the_start_has_fetched_many_small_bundles", seconds());
    Report("download_requests_for_many_small_bundles", counter.requests);
    Report("longest_frame_ms_while_fetching_many_small_bundles", longest * 1000);
    Report("many_small_bundles_ended_in_the_box", BoxIsOpen() ? 1 : 0);
}

} // namespace lorimel::bench
