/*
 * Fetches the server's manifest and asks whether the running app is too old. The fetch is a
 * routine that yields once a frame while the transfer, and the parsing of a long body, go on
 * elsewhere; its result goes into the caller's optional. The app check is driven by callbacks
 * instead: the reply's JSON is judged against the native version code, and the verdict goes first
 * to the callback and then out as an event. Parsing errors are caught and logged here, so a bad
 * reply ends as an empty manifest or a failed check.
 */
#include "sdk/online/bundles/VersionRequests.h"

#include "engine/core/Background.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/http/Http.h"
#include "engine/http/PeerLimits.h"
#include "protocol/others.pb.h"
#include "sdk/core/device/QuorvinNativeBridge.h"
#include "sdk/core/events/EventManager.h"
#include "sdk/core/events/SDKEvents.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/core/storage/records/StorageCommon.h"
#include "sdk/online/api/APIManager.h"

#include <chrono>
#include <future>

namespace lorimel {
namespace {

using Stage = CheckUpdateEvent::CheckUpdateEventType;

constexpr float kConnectSeconds = 5;
constexpr float kTotalSeconds = 10;
constexpr const char* kMinimumVersionRoute = "minSupportAppVer";
constexpr const char* kStore = "google";

/// Below it, a manifest is read at once: it takes no longer than a frame has to spare.
constexpr std::size_t kReadInPlaceBytes = std::size_t{64} << 10;

// With `json` empty the parse failed and `error` says why.
struct ReadText {
    std::optional<Json> json;
    std::string error;
};

// Turns the exception into a value, so that the waiting routine can log it on its own side.
ReadText Read(std::string_view text)
{
    try {
        return {ParseJson(text), {}};
    } catch (const std::exception& error) {
        return {std::nullopt, error.what()};
    }
}

void Announce(Stage stage, AppUpdateResult result, const std::string& error = {})
{
    EventManager::Instance().Raise<CheckUpdateEvent>(stage, result, error);
}

/// "force" is an object, or a text that holds one; its store entry is a boolean, or the text "true" or "false".
bool IsForced(const Json& record)
{
    if (!record.contains("force"))
        return false;
    const Json& written = record["force"];
    // The text form is parsed a second time: "{\"google\": \"true\"}" becomes an object whose
    // store entry is the text "true", which counts as forced.
    const Json force = written.is_string() ? ParseJson(written.get<std::string>()) : written;
    if (!force.is_object())
        throw std::invalid_argument("\"force\" is not an object");
    if (!force.contains(kStore))
        return false;
    const Json& forced = force[kStore];
    if (!forced.is_string())
        return forced.get<bool>();
    if (forced == "true" || forced == "false")
        return forced == "true";
    throw std::invalid_argument("\"force\" holds neither true nor false");
}

} // namespace

// `url` is taken by value because the routine outlives the call that made it; what `manifest`
// points to must stay alive until the routine ends.
Routine FetchManifest(std::string url, std::optional<VersionInfo>* manifest)
{
    const std::shared_ptr<HttpCall> call = Http::Send({.url = url,
                                                       .connectTimeout = kConnectSeconds,
                                                       .timeout = kTotalSeconds,
                                                       .maxBodyBytes = peer_limits::kMaxManifestBytes});
    while (!call->IsDone())
        co_yield EndOfFrame{};
    if (!call->Succeeded()) {
        if (!call->Error().empty())
            Log::Warning("the server's manifest cannot be fetched: {}", call->Error());
        co_return;
    }
    std::string body = call->Response().body;
    // A body of 65535 bytes is still read here, one of 65536 goes to the background.
    if (body.size() < kReadInPlaceBytes) {
        *manifest = VersionInfo::FromText(body);
        co_return;
    }
    // A long one is read as JSON in the background, which is where its time goes; its entries are judged here, where
    // the log may be written, and only so many of them as the manifest may hold.
    BackgroundJob<ReadText> reading = Background::Run([body = std::move(body)] { return Read(body); });
    while (!reading.IsReady())
        co_yield EndOfFrame{};
    ReadText read = reading.get();
    if (read.json)
        *manifest = VersionInfo::FromJson(*read.json);
    else
        Log::Warning("invalid manifest: {}", read.error);
    // Letting go of it takes a while too.
    static BackgroundJob<void> freeing;
    // The job is static so that its handle outlives this routine. The manifest has been built by
    // now, so nothing here needs the JSON any more.
    freeing = Background::Run([json = std::move(read.json)]() mutable { const auto dropped = std::move(json); });
}

void RecordResVersion(const std::string& version)
{
    // Without that storage the version goes unrecorded.
    if (const Checked<StorageCommon> common = StorageManager::Instance().GetStorage<StorageCommon>())
        common->resVersion = version;
}

AppUpdateResult JudgeAppVersion(std::string_view json, int versionCode)
{
    const Json record = ParseJson(json);
    const Json& written = record.at(kStore);
    // The minimum may be a number or a text such as "120"; a text that is no number throws through
    // `value()`.
    const int minimum = written.is_string() ? ParseNumber<int>(written.get<std::string>()).value() : written.get<int>();
    // With a minimum of 120, version code 120 is Newest, while 119 is Force or Suggested. "force"
    // is read just for the latter, so a malformed one does not disturb an app that is new enough.
    if (versionCode >= minimum)
        return AppUpdateResult::Newest;
    return IsForced(record) ? AppUpdateResult::Force : AppUpdateResult::Suggested;
}

void AskWhetherAppIsTooOld(std::function<void(AppUpdateResult)> onResult)
{
    Announce(Stage::CHECK_UPDATE_EVENT_TYPE_START, AppUpdateResult::Newest);
    // Holds its own copy of `onResult`, since the reply may come after this function has returned.
    const auto fail = [onResult](ErrorCode code, const std::string&, const proto::SGetConfig*) {
        onResult(AppUpdateResult::Newest);
        Announce(Stage::CHECK_UPDATE_EVENT_TYPE_FAILURE, AppUpdateResult::Newest, std::string(DisplayName(code)));
    };
    const auto finish = [onResult, fail](const proto::SGetConfig& reply) {
        AppUpdateResult result{};
        // Covers the judging alone: an exception from `onResult` is not mistaken for a malformed
        // record, which would call it a second time.
        try {
            result = JudgeAppVersion(reply.config().json(), QuorvinNativeBridge::GetVersionCode());
        } catch (const std::exception& error) {
            Log::Warning("the minimum version cannot be read: {}", error.what());
            return fail(ErrorCode::ParameterError, "", &reply);
        }
        // Comes before the event, so that a listener finds the verdict already handed over.
        onResult(result);
        Announce(Stage::CHECK_UPDATE_EVENT_TYPE_FINISH, result);
    };
    proto::CGetConfig request;
    request.set_route(kMinimumVersionRoute);
    APIManager::Instance().Send(request, finish, fail);
}

bool IsNetworkBack()
{
    return APIManager::Instance().HasNetwork();
}

} // namespace lorimel
