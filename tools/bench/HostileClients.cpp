#include "bench/HostileClients.h"

#include <arpa/inet.h>
#include <brotli/encode.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <vector>

namespace lorimel::bench {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kDripInterval = 1s;
/// What a slow reader takes of its reply each `kDripInterval`, and the receive buffer that keeps the kernel from taking
/// the rest for it.
constexpr std::size_t kSlowReadBytes = 16384;
constexpr int kSlowReaderBuffer = 4096;
/// Below the 16 KiB that a request's line and headers may take, so that the request is never complete.
constexpr std::size_t kHeldHeaderBytes = 15000;
constexpr int kPollMillis = 20;
constexpr std::size_t kZerosPerStep = std::size_t{1} << 20;
constexpr std::size_t kOutputStep = std::size_t{1} << 16;

/// The start of a login whose headers never end: a dripper sends it a byte at a time, then dots.
constexpr std::string_view kEndlessHeader = "POST /api/account/login HTTP/1.1\r\nHost: 127.0.0.1\r\nx-padding: ";

/// Short header lines, so that a server is tried for their number as much as for their bytes.
std::string FloodOfHeaders()
{
    std::string flood;
    for (int line = 0; flood.size() < kOutputStep; ++line)
        flood += "x-flood-" + std::to_string(line) + ": " + std::string(64, 'f') + "\r\n";
    return flood;
}

/// The start of a login whose chunked body never ends.
constexpr std::string_view kEndlessBody =
    "POST /api/account/login HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n";

/// A login's start whose header lines add up to nearly all that one request may have.
std::string HeldHeaders()
{
    std::string headers{kEndlessHeader.substr(0, kEndlessHeader.find("x-padding"))};
    for (int line = 0; headers.size() < kHeldHeaderBytes; ++line)
        headers += "x-held-" + std::to_string(line) + ": " + std::string(200, 'h') + "\r\n";
    return headers;
}

/// What a flooding client sends again and again after the start of its request; what others send once.
std::string FloodOf(Hostility kind)
{
    if (kind == Hostility::HeldHeaders)
        return HeldHeaders();
    std::string flood;
    while (flood.size() < kOutputStep) {
        if (kind == Hostility::ChunkExtensions)
            flood += "1;x=" + std::string(8000, 'e') + "\r\nx\r\n";
        else if (kind == Hostility::ByteChunks)
            flood += "1\r\nx\r\n";
        else
            return FloodOfHeaders();
    }
    return flood;
}

bool Floods(Hostility kind)
{
    return kind == Hostility::Flooding || kind == Hostility::ChunkExtensions || kind == Hostility::ByteChunks;
}

/// Those that send what they have once, whole, and then wait.
bool SendsOnce(Hostility kind)
{
    return kind == Hostility::LargeBodies || kind == Hostility::HeldHeaders || kind == Hostility::SlowReaders;
}

struct Peer {
    int socket = -1;
    std::size_t sent = 0;
    Clock::time_point nextDrip;
};

/// What the peer waits for: room to send, or its answer. A slow reader waits for its time to read.
short EventsOf(const Peer& peer, Hostility kind, std::size_t requestBytes)
{
    if (Floods(kind) || (SendsOnce(kind) && peer.sent < requestBytes))
        return POLLIN | POLLOUT;
    if (kind == Hostility::SlowReaders)
        return 0;
    return POLLIN;
}

void Open(Peer& peer, int port, Hostility kind, Clock::time_point firstDrip)
{
    peer = {.socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0), .sent = 0, .nextDrip = firstDrip};
    if (peer.socket < 0)
        return;
    if (kind == Hostility::SlowReaders)
        ::setsockopt(peer.socket, SOL_SOCKET, SO_RCVBUF, &kSlowReaderBuffer, sizeof kSlowReaderBuffer);
    sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
    ::inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    // Non-blocking, so the connection completes later; a refusal shows up as an error on the socket.
    ::connect(peer.socket, reinterpret_cast<const sockaddr*>(&server), sizeof server);
}

/// Reads and drops whatever the server said. False once it has hung up.
bool Drain(int socket)
{
    std::array<char, 4096> scratch{};
    for (;;) {
        const ssize_t received = ::recv(socket, scratch.data(), scratch.size(), 0);
        if (received > 0)
            continue;
        return received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
}

/// Takes a piece of what the server sent. False once it has hung up.
bool TakeAPiece(int socket)
{
    std::array<char, kSlowReadBytes> piece{};
    const ssize_t received = ::recv(socket, piece.data(), piece.size(), MSG_DONTWAIT);
    return received > 0 || (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
}

/// False once the server has hung up.
bool SendSome(Peer& peer, std::string_view bytes)
{
    const ssize_t sent = ::send(peer.socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent >= 0) {
        peer.sent += static_cast<std::size_t>(sent);
        return true;
    }
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == ENOTCONN;
}

bool Act(Peer& peer, Hostility kind, const std::string& flood, Clock::time_point now)
{
    switch (kind) {
    case Hostility::LargeBodies:
    case Hostility::HeldHeaders:
        // The whole request, then its answer, which ends with the server hanging up.
        return peer.sent >= flood.size() || SendSome(peer, std::string_view{flood}.substr(peer.sent));
    case Hostility::SlowReaders:
        if (peer.sent < flood.size())
            return SendSome(peer, std::string_view{flood}.substr(peer.sent));
        if (now < peer.nextDrip)
            return true;
        peer.nextDrip = now + kDripInterval;
        return TakeAPiece(peer.socket);
    case Hostility::Silent:
        return true;
    case Hostility::Dripping: {
        if (now < peer.nextDrip)
            return true;
        peer.nextDrip += kDripInterval;
        const char byte = peer.sent < kEndlessHeader.size() ? kEndlessHeader[peer.sent] : '.';
        return SendSome(peer, {&byte, 1});
    }
    case Hostility::Flooding:
        if (peer.sent == 0)
            return SendSome(peer, kEndlessHeader.substr(0, kEndlessHeader.find("x-padding")));
        return SendSome(peer, flood);
    case Hostility::ChunkExtensions:
    case Hostility::ByteChunks:
        if (peer.sent == 0)
            return SendSome(peer, kEndlessBody);
        return SendSome(peer, flood);
    }
    return true;
}

void Finish(BrotliEncoderState* state, BrotliEncoderOperation operation, std::string_view input, std::string& output)
{
    std::array<std::uint8_t, kOutputStep> chunk{};
    std::size_t inputLeft = input.size();
    auto next = reinterpret_cast<const std::uint8_t*>(input.data());
    do {
        std::size_t outputLeft = chunk.size();
        std::uint8_t* out = chunk.data();
        if (!BrotliEncoderCompressStream(state, operation, &inputLeft, &next, &outputLeft, &out, nullptr))
            throw std::runtime_error{"brotli cannot compress"};
        output.append(reinterpret_cast<const char*>(chunk.data()), chunk.size() - outputLeft);
    } while (inputLeft > 0 || BrotliEncoderHasMoreOutput(state) ||
             (operation == BROTLI_OPERATION_FINISH && !BrotliEncoderIsFinished(state)));
}

std::string BrotliZeros(std::size_t bytes)
{
    constexpr int kQuality = 5;
    constexpr int kWindowBits = 24;
    const std::unique_ptr<BrotliEncoderState, void (*)(BrotliEncoderState*)> state{
        BrotliEncoderCreateInstance(nullptr, nullptr, nullptr), BrotliEncoderDestroyInstance};
    BrotliEncoderSetParameter(state.get(), BROTLI_PARAM_QUALITY, kQuality);
    BrotliEncoderSetParameter(state.get(), BROTLI_PARAM_LGWIN, kWindowBits);
    const std::string zeros(kZerosPerStep, '\0');
    std::string output;
    for (std::size_t done = 0; done < bytes; done += zeros.size())
        Finish(state.get(), BROTLI_OPERATION_PROCESS, std::string_view{zeros}.substr(0, bytes - done), output);
    Finish(state.get(), BROTLI_OPERATION_FINISH, {}, output);
    return output;
}

std::string GzipZeros(std::size_t bytes)
{
    constexpr int kGzipWindowBits = MAX_WBITS + 16;
    constexpr int kMemoryLevel = 9;
    z_stream stream{};
    // Runs of one byte are all there is to find, and the quickest to find.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_RLE) != Z_OK)
        throw std::runtime_error{"zlib cannot compress"};
    std::string zeros(kZerosPerStep, '\0');
    std::array<char, kOutputStep> chunk{};
    std::string output;
    for (std::size_t done = 0;;) {
        const std::size_t step = std::min(zeros.size(), bytes - done);
        done += step;
        const int flush = done == bytes ? Z_FINISH : Z_NO_FLUSH;
        stream.next_in = reinterpret_cast<Bytef*>(zeros.data());
        stream.avail_in = static_cast<uInt>(step);
        do {
            stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
            stream.avail_out = chunk.size();
            deflate(&stream, flush);
            output.append(chunk.data(), chunk.size() - stream.avail_out);
        } while (stream.avail_out == 0);
        if (flush == Z_FINISH)
            break;
    }
    deflateEnd(&stream);
    return output;
}

} // namespace

HostileClients::HostileClients(int port, Hostility kind, int count, std::string request)
    : thread_{[this, port, kind, count, request = std::move(request)] { Run(port, kind, count, request); }}
{
}

HostileClients::~HostileClients()
{
    stop_ = true;
    thread_.join();
}

void HostileClients::Run(int port, Hostility kind, int count, const std::string& request)
{
    const std::string flood = request.empty() ? FloodOf(kind) : request;
    std::vector<Peer> peers(static_cast<std::size_t>(count));
    const Clock::time_point start = Clock::now();
    // Spread over a second, so that the drips come steadily and not in bursts.
    const auto firstDrip = [&](std::size_t index) { return start + kDripInterval * index / peers.size(); };
    for (std::size_t index = 0; index < peers.size(); ++index)
        Open(peers[index], port, kind, firstDrip(index));

    std::vector<pollfd> watched(peers.size());
    while (!stop_) {
        for (std::size_t index = 0; index < peers.size(); ++index) {
            watched[index] = {
                .fd = peers[index].socket, .events = EventsOf(peers[index], kind, flood.size()), .revents = 0};
        }
        ::poll(watched.data(), watched.size(), kPollMillis);
        const Clock::time_point now = Clock::now();
        for (std::size_t index = 0; index < peers.size(); ++index) {
            Peer& peer = peers[index];
            bool alive = peer.socket >= 0;
            if (alive && (watched[index].revents & (POLLIN | POLLERR | POLLHUP)))
                alive = Drain(peer.socket);
            if (alive && ((watched[index].events & POLLOUT) == 0 || (watched[index].revents & POLLOUT)))
                alive = Act(peer, kind, flood, now);
            if (!alive) {
                if (peer.socket >= 0) {
                    ::close(peer.socket);
                    ++cuts_;
                }
                Open(peer, port, kind, now + kDripInterval);
            }
        }
    }
    for (const Peer& peer : peers)
        ::close(peer.socket);
}

std::string CompressedZeros(const std::string& encoding, std::size_t bytes)
{
    return encoding == "br" ? BrotliZeros(bytes) : GzipZeros(bytes);
}

} // namespace lorimel::bench
