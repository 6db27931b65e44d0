#pragma once

#include "app/ServerLink.h"
#include "engine/WorldTest.h"
#include "engine/time/ManualClock.h"
#include "sdk/online/api/APIManager.h"
#include "server/LocalServer.h"
#include "support/TemporaryFolder.h"

#include <optional>

namespace lorimel {

/// How a request ended.
template <class Reply>
struct Outcome {
    ErrorCode code = ErrorCode::Success;
    std::string message;
    std::optional<Reply> reply;
};

/// A real local server on a loopback port, and the SDK of a device with an empty save that has not logged in yet.
/// Both follow a clock that moves with the frames. Files in `AssetFolder` are served as the resource server's.
class OnlineTest : public WorldTest {
protected:
    OnlineTest();
    ~OnlineTest() override;

    /// Ends the running SDK and starts it again on the data folder of that name, which is new the first time.
    void StartDevice(const std::string& name = "first");
    /// Restarts the device with its settings pointing at another server.
    void RestartAgainst(const std::string& url);

    /// The server's data is kept. It comes back on the same port, with `serverOptions` as they are then.
    void StopServer();
    void StartServer();
    server::LocalServer& Server() const { return *link_->Server(); }
    std::filesystem::path AssetFolder() const { return folder / "assets"; }

    /// Each frame first waits for the requests in flight.
    void RunFrames(int count = 1);
    void RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / kFrameSeconds)); }
    /// Throws when a minute of game time is not enough.
    void RunUntil(const std::function<bool()>& done);

    /// Starts something that answers a callback taking a bool, and gives that answer.
    bool Await(const std::function<void(std::function<void(bool)>)>& start);
    bool LogIn();

    /// The id of a store product that the server sells, of the shop's table that it was started with.
    std::string SoldProduct(std::size_t index = 0) const { return serverOptions.products().at(index); }

    template <class Request, class Reply = proto::ReplyTo<Request>>
    Outcome<Reply> Exchange(const Request& request)
    {
        std::optional<Outcome<Reply>> outcome;
        APIManager::Instance().Send(
            request, [&](const Reply& reply) { outcome = {.reply = reply}; },
            [&](ErrorCode code, const std::string& message, const Reply* reply) {
                outcome = {code, message, reply ? std::optional{*reply} : std::nullopt};
            });
        RunUntil([&] { return outcome.has_value(); });
        return *outcome;
    }

    TemporaryFolder folder;
    const std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    server::ServerOptions serverOptions;

private:
    void StopDevice();

    std::string device_;
    std::optional<ServerLink> link_;
};

} // namespace lorimel
