#include "screens/loading/UIGameLoadController.h"

#include "ads/AubrellAdConfig.h"
#include "analytics/BIGameEvent.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/SetAside.h"
#include "engine/host/Application.h"
#include "engine/http/PeerLimits.h"
#include "engine/time/Time.h"
#include "framework/application/Game.h"
#include "framework/application/Main.h"
#include "framework/states/StateLogout.h"
#include "framework/systems/NetworkSubSystem.h"
#include "gamedata/family/AubrellCommon.h"
#include "gamedata/online/DownloadRecorder.h"
#include "gamedata/text/FileErrorText.h"
#include "gamedata/text/LocalizationManager.h"
#include "gamedata/text/Localize.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/events/EventManager.h"
#include "sdk/online/bundles/AssetConfigController.h"
#include "sdk/online/bundles/FilePathTools.h"
#include "sdk/online/bundles/VersionManager.h"
#include "sdk/online/download/DownloadManager.h"
#include "sdk/online/download/StalePartialFiles.h"
#include "shop/IAPSubSystem.h"

#include <unordered_set>

namespace lorimel {

namespace {

constexpr float kDownloadTimeoutSeconds = 200;

Routine LoadLocalLocale(float, float)
{
    LocalizationManager::Instance().InitConfig(true);
    co_return;
}

/// A manifest that cannot be fetched is no error: the packaged one stands in for it.
Routine LoadVersionFile(float, float)
{
    const auto loaded = std::make_shared<bool>(false);
    VersionManager::Instance().LoadVersionFile([loaded](bool result) {
        DebugUtil::Log(" Online LoadVersionFile result : {}", result);
        *loaded = true;
    });
    while (!*loaded)
        co_yield NextFrame{};
}

/// The answer is not waited for; the SDK's event handler deals with it.
Routine AppVersionCheck(float, float)
{
    if (NetworkSubSystem::Instance().UseNetwork() && !UIGameLoadController::versionChecked)
        VersionManager::Instance().CheckAppVersion();
    co_return;
}

Routine LoadRemoteLocale(float, float)
{
    LocalizationManager::Instance().InitConfig(false);
    AubrellCommon::Instance().UpdateAdConfigs([] { DebugUtil::Log("step UpdateAdConfigs end"); });
    co_return;
}

/// By name, with their digests. Rooms are fetched later, one at a time. An entry whose name no file can have is left
/// out: fetching it could only fail, and again at every retry.
OrderedMap<std::string, std::string> ChangedBundles()
{
    OrderedMap<std::string, std::string> bundles;
    for (const char* group : {"UI", "Data"}) {
        for (const auto& [name, md5] : VersionManager::Instance().GetUpdateFilesDict(group)) {
            if (FilePathTools::CanBeStored(name))
                bundles[name] = md5;
            else
                Log::Warning("the manifest's entry {:.80}... is refused: its name is too long to be stored", name);
        }
    }
    return bundles;
}

/// Every bundle that either manifest lists: a partial download of any other is of no more use.
std::unordered_set<std::string> ListedBundles()
{
    std::unordered_set<std::string> names;
    for (const Checked<const VersionInfo> manifest :
         {VersionManager::Instance().GetLocalVersion(), VersionManager::Instance().GetRemoteVersion()}) {
        if (!manifest)
            continue;
        for (const auto& [groupName, group] : manifest->ResGroups) {
            for (const auto& [name, bundle] : group.AssetBundles)
                names.insert(name);
        }
    }
    return names;
}

/// What the bundles still take on disk, by the sizes that the manifest gives, less what their partial downloads
/// hold already; nothing when the disk can take it all.
std::optional<FileFailure> CheckRoomForAll(const OrderedMap<std::string, std::string>& bundles)
{
    const VersionInfo& remote = *VersionManager::Instance().GetRemoteVersion();
    std::uint64_t needed = 0;
    for (const auto& [name, md5] : bundles) {
        const Checked<const AssetBundleInfo> listed = remote.FindBundleWithHash(name, md5);
        if (!listed || !listed->Size)
            continue;
        std::error_code error;
        const std::uintmax_t partial =
            std::filesystem::file_size(FilePathTools::GetBundleLoadPath(name) + ".temp", error);
        needed +=
            static_cast<std::uint64_t>(*listed->Size) - std::min<std::uint64_t>(error ? 0 : partial, *listed->Size);
    }
    return CheckRoomFor(FilePathTools::PersistentFolderPathPlatform(), needed);
}

/// A bundle that came, and came again, other than the manifest says is refused. Where a copy is at hand, in the
/// download folder or in the game's package (which replaces a missing or damaged one as it is opened), that copy
/// serves, and the start goes on.
bool IsRefusedForACopyAtHand(const DownloadInfo& info)
{
    if (info.result != DownloadResult::Md5Error)
        return false;
    std::error_code error;
    const std::filesystem::path packaged =
        std::filesystem::path{FilePathTools::PackagedAssetsPathPlatform()} / info.fileName;
    const bool atHand = FilePathTools::IsFileExists(info.fileName) || std::filesystem::is_regular_file(packaged, error);
    if (atHand)
        Log::Warning("{} does not match the manifest's digest and is refused; the copy at hand stays in use",
                     info.fileName);
    return atHand;
}

} // namespace

/// One attempt at fetching the changed bundles.
struct UIGameLoadController::Update {
    float Ratio() const
    {
        double done = 0;
        double total = 0;
        for (const DownloadManager::Job& task : allTask) {
            done += task->downloadedSize;
            total += task->downloadSize;
        }
        return total < 1 ? 0 : static_cast<float>(done / total);
    }

    std::vector<DownloadManager::Job> allTask;
    std::size_t arrived = 0;
    /// However many bundles the manifest lists, their failed attempts are tried again only so often in all.
    std::shared_ptr<int> retries = std::make_shared<int>(peer_limits::kMaxRetriesPerStart);
};

void UIGameLoadController::OnEnable()
{
    EventManager::Instance().Subscribe<DownloadFileEvent>(this);
}

void UIGameLoadController::OnDestroy()
{
    EventManager::Instance().Unsubscribe<DownloadFileEvent>(this);
}

void UIGameLoadController::OnNotify(const DownloadFileEvent& event)
{
    if (event.stage == "failure")
        TipNetworkError(DownloadResult::Unknown);
}

std::vector<UILoadBase::Step> UIGameLoadController::Steps()
{
    const StepFunction copyFiles = [this](float, float) { return CopyFilesToDownloadPath(); };
    const StepFunction download = std::bind_front(&UIGameLoadController::DownloadFile, this);
    const StepFunction advertLimits = std::bind_front(&AubrellAdConfig::GameStartLoad, &AubrellAdConfig::Instance());
    const StepFunction catalogue = std::bind_front(&IAPSubSystem::GameStartLoad, &IAPSubSystem::Instance());
    return {
        {{LoadLocalLocale}, 1},
        {{copyFiles}, 10},
        {{LoadVersionFile}, 20},
        {{download}, 50},
        {{AppVersionCheck, LoadRemoteLocale, advertLimits, catalogue}, 90},
        {{AppVersionCheck}, SliderFullValue},
    };
}

Routine UIGameLoadController::CopyFilesToDownloadPath()
{
    // What stands in the way of the download folder is set aside; only what cannot be is named to the player.
    if (const std::optional<FileFailure> failure =
            MakeFolder(FilePathTools::PersistentFolderPathPlatform(), Application::DataFolder())) {
        TipError("&key.UI_POPUP_FAILED_Title", FileErrorText(*failure));
        while (true)
            co_yield EndOfFrame{};
    }
    if (!VersionManager::IsNeedCopyFilesToDownloadPath())
        co_return;

    std::vector<std::string> names;
    for (const BundleGroup& group : AssetConfigController::Instance().Groups)
        std::ranges::copy(group.GetInInitialPacketPaths(), std::back_inserter(names));

    const auto copied = std::make_shared<bool>(false);
    const auto onComplete = WhileAlive(this, [this, copied](std::optional<FileFailure> failure) {
        *copied = !failure;
        if (failure)
            TipError("&key.UI_POPUP_FAILED_Title", FileErrorText(*failure));
    });
    DownloadManager::Instance().CopyBundleToDownloadFolder(FilePathTools::PackagedAssetsPathPlatformForWebLoad(),
                                                           FilePathTools::PersistentFolderPathPlatform(),
                                                           std::move(names), onComplete, {}, true);
    while (!*copied)
        co_yield EndOfFrame{};
    VersionManager::Instance().SaveInitialVersionFileToDownloadPath();
}

Routine UIGameLoadController::DownloadFile(float start, float end)
{
    if (!NetworkSubSystem::Instance().UseNetwork())
        co_return;
    RemoveStalePartialFiles(FilePathTools::PersistentFolderPathPlatform(), ListedBundles());
    const auto needDownloadFiles = ChangedBundles();
    if (!AssetConfigController::Instance().UseAssetBundle || needDownloadFiles.empty()) {
        DebugLog("No file need update");
        co_return;
    }

    if (const std::optional<FileFailure> full = CheckRoomForAll(needDownloadFiles)) {
        Log::Warning("the bundles to download need {} bytes more than the disk has free", full->bytesShort);
        TipError("&key.UI_POPUP_FAILED_Title", FileErrorText(*full));
        while (true)
            co_yield EndOfFrame{};
    }

    const auto update = std::make_shared<Update>();
    try {
        for (const auto& [name, md5] : needDownloadFiles)
            StartDownload(update, name, md5);
    } catch (const std::exception& error) {
        DebugUtil::LogError("exception{}", error.what());
        TipNetworkError(DownloadResult::Unknown);
    }

    co_yield AwaitDownloads(
        [update, count = needDownloadFiles.size()] { return update->arrived >= count; },
        [this, update, start, end] { SetLoadingProgress(static_cast<unsigned>(Lerp(start, end, update->Ratio()))); });
    VersionManager::Instance().FinishSavingVersionFile();
    // The bundles are in place, but a start that cannot record them would fetch them all again.
    if (const std::optional<FileFailure>& failure = VersionManager::Instance().VersionFileFailure()) {
        TipError("&key.UI_POPUP_FAILED_Title", FileErrorText(*failure));
        while (true)
            co_yield EndOfFrame{};
    }
}

void UIGameLoadController::StartDownload(const std::shared_ptr<Update>& update, const std::string& name,
                                         const std::string& md5)
{
    using enum bi::GameEventType;
    BIGameEvent::LogEvent(GameEventDownloadStart, true, {}, 0, {name});
    DownloadRecorder::Instance().Start(name);

    // Held weakly: a download that outlasts its attempt must not fail the next one.
    const auto onComplete = [this, name, attempt = std::weak_ptr{update}](const DownloadInfo& info) {
        const bool succeeded = info.result == DownloadResult::Success;
        const bool refused = IsRefusedForACopyAtHand(info);
        DebugLog(fmt::format("download file {} {}", name, succeeded ? "success" : "fail"));
        // Entered one by one, so that an update that breaks off goes on with the rest.
        if (succeeded)
            VersionManager::Instance().RefreshRemoteToLocal(std::vector{name});
        if (const std::shared_ptr<Update> running = attempt.lock()) {
            if (succeeded || refused)
                ++running->arrived;
            else
                TipDownloadFailure(info);
        }
        BIGameEvent::LogEvent(succeeded ? GameEventDownloadFinish : GameEventDownloadFailure, true, {},
                              DownloadRecorder::Instance().End(name), {name});
    };
    update->allTask.push_back(DownloadManager::Instance().DownloadInSeconds(name, md5, WhileAlive(this, onComplete)));
    update->allTask.back()->timeout = kDownloadTimeoutSeconds;
    update->allTask.back()->sharedRetries = update->retries;
}

void UIGameLoadController::OnChooseRetry()
{
    StopAllRoutines();
    StartRoutine(RunLogic());
}

Routine UIGameLoadController::CoChangeLogoutState()
{
    co_yield EndOfFrame{};
    Main::Game().ChangeState(StateLogout::Instance());
}

} // namespace lorimel
