// Frames of the socket channel, sent by a peer that accepts the WebSocket and then says whatever the fuzzer wrote.
#include "FuzzInput.h"

#include "engine/http/PeerLimits.h"
#include "sdk/online/api/SocketIOClient.h"
#include "support/ScriptedPeer.h"

#include <chrono>
#include <mutex>

namespace {

using namespace lorimel;

constexpr std::size_t kMostFrames = 64;
/// Longer than the client waits for a channel to open, with some to spare for a loaded machine.
constexpr auto kLongestConversation =
    std::chrono::seconds{static_cast<int>(peer_limits::kMaxSocketOpeningSeconds)} + std::chrono::seconds{5};

struct Frame {
    std::string bytes;
    bool binary;
};

// Guards `frames`, which the fuzz target fills and Converse reads while serving a connection.
std::mutex framesMutex;
std::vector<Frame> frames;

ScriptedPeer* thePeer = nullptr;

void Converse(ScriptedPeer::Connection& client)
{
    // Empty when the client went away without sending a request, so there is no handshake to
    // answer.
    const std::string request = client.ReadRequest();
    if (request.empty())
        return;
    client.AcceptWebSocket(request);
    const std::lock_guard lock{framesMutex};
    // Nothing follows the last frame: returning ends the conversation, and the client has to
    // notice that by itself.
    for (const auto& [bytes, binary] : frames)
        client.WriteMessage(bytes, binary);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::SilenceLog();
    thePeer = new ScriptedPeer{Converse};
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input{data, size};
    {
        // The inner block releases the lock before the client connects; held any longer, it would
        // keep Converse waiting while the loop below waits for the close.
        const std::lock_guard lock{framesMutex};
        frames.clear();
        while (!input.Rest().empty() && frames.size() < kMostFrames) {
            // Each frame takes one byte, whose lowest bit marks it as binary, and then the text up
            // to a line feed. Reading that byte guarantees progress even when the line is empty.
            const bool binary = input.Byte() % 2 == 1;
            frames.push_back({std::string{input.Line()}, binary});
        }
    }

    SocketIOClient client{thePeer->Url("ws"), {{"x-token", "token"}}};
    // Leaves a callback waiting, so that a frame which answers the request has something to reach.
    client.Emit("request", "attachment", Json::object(), [](const SocketIOClient::Payload&) {});
    const auto deadline = std::chrono::steady_clock::now() + kLongestConversation;
    while (!client.IsClosed()) {
        if (std::chrono::steady_clock::now() > deadline)
            fuzz::Broken("the client never noticed that the peer hung up");
        // Writing the arguments out visits every value that was parsed from the frame, so a broken
        // one shows here.
        for (const SocketIOClient::Notice& notice : client.Poll())
            (void)notice.payload.arguments.dump();
        std::this_thread::yield();
    }
    return 0;
}
