/*
 * Runs a local server and a device's SDK in the test process and steps both on a manual clock. The
 * clock is replaced before the server starts, and the server starts before the device; the
 * destructor undoes this the other way round. Time passes in RunFrames, which RunUntil repeats
 * until a condition holds, and Await and LogIn turn callbacks into plain results on top of that.
 */
#include "support/OnlineTest.h"

#include "engine/core/Background.h"
#include "engine/host/Application.h"
#include "engine/http/Http.h"
#include "engine/http/Reachability.h"
#include "engine/preferences/Preferences.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/core/storage/records/StorageCatData.h"
#include "sdk/core/storage/records/StorageCommon.h"
#include "sdk/core/storage/records/StorageDeco.h"
#include "sdk/core/storage/records/StorageMain.h"
#include "sdk/online/account/AccountManager.h"

namespace lorimel {

OnlineTest::OnlineTest() : serverOptions{ServerLink::DefaultOptions()}
{
    Clock::Replace(clock);
    serverOptions.dataFolder = folder / "server";
    serverOptions.assetFolder = AssetFolder();
    StartServer();
    StartDevice();
}

OnlineTest::~OnlineTest()
{
    StopDevice();
    link_.reset();
    Http::LimitTimeouts({});
    Clock::Replace(nullptr);
}

void OnlineTest::StartDevice(const std::string& name)
{
    StopDevice();
    device_ = name;
    std::filesystem::create_directories(folder / name);
    Application::SetDataFolder(folder / name);
    Preferences::Open(folder / name / "preferences.db");
    StorageManager::Instance().Init<StorageCommon, StorageMain, StorageDeco, StorageCatData>();
}

void OnlineTest::RestartAgainst(const std::string& url)
{
    link_.emplace(ServerChoice{.url = url});
    // Without the probe, which the other server would have to expect.
    Http::DropAll();
    Reachability::Assume(true);
    StartDevice(device_);
}

void OnlineTest::StopServer()
{
    // Requests in flight get their answers while the link still stands.
    Http::Settle();
    link_.reset();
    // As when a server dies: the game has yet to find out.
    Reachability::Assume(true);
}

void OnlineTest::StartServer()
{
    link_.emplace(serverOptions);
    // Keeps the port that the server got, so that the next StartServer asks for the same one.
    serverOptions.port = Server().Port();
}

void OnlineTest::RunFrames(int count)
{
    while (count-- > 0) {
        Http::Settle();
        Background::Settle();
        // The clock moves before the step, so the frame's code already sees the new time.
        clock->Advance(kFrameSeconds);
        FrameLoop::Step(kFrameSeconds);
    }
}

void OnlineTest::RunUntil(const std::function<bool()>& done)
{
    constexpr int kMostFrames = 3600;
    // A condition that already holds runs no frame; after the 3600th frame it is asked once more
    // before the throw.
    for (int frames = 0; !done(); ++frames) {
        if (frames == kMostFrames)
            throw std::runtime_error{"what the test waits for does not happen"};
        RunFrames();
    }
}

bool OnlineTest::Await(const std::function<void(std::function<void(bool)>)>& start)
{
    // Shared with the callback, which may still be called after RunUntil has thrown and this
    // function has gone.
    const auto answer = std::make_shared<std::optional<bool>>();
    start([answer](bool succeeded) { *answer = succeeded; });
    RunUntil([&] { return answer->has_value(); });
    return **answer;
}

bool OnlineTest::LogIn()
{
    return Await([](auto answer) { AccountManager::Instance().Login(answer); });
}

void OnlineTest::StopDevice()
{
    Http::DropAll();
    Scene::DestroyEverything();
    Preferences::Close();
}

} // namespace lorimel
