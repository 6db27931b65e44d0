/// Clients on loopback that hold a server's connections without ever finishing a request: silent ones, ones that
/// send a byte a second, ones that send header lines as fast as the server takes them, and ones that send a chunked
/// body as fast, of chunks that carry a byte each, bare or behind a long extension, ones that send a whole request
/// with a large body as fast as the server takes it, and another as soon as it is answered, ones that send nearly as
/// many header bytes as a request may have and then nothing, and ones that ask for a large reply and take a piece of it
/// a second. Each connects again as soon as the server cuts it. One thread serves them all, so that a thousand cost the
/// measurer next to nothing.
#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace lorimel::bench {

enum class Hostility { Silent, Dripping, Flooding, ChunkExtensions, ByteChunks, LargeBodies, HeldHeaders, SlowReaders };

class HostileClients {
public:
    /// `request` is what clients of `LargeBodies` and `SlowReaders` send, whole, again and again.
    HostileClients(int port, Hostility kind, int count, std::string request = {});
    HostileClients(const HostileClients&) = delete;
    HostileClients& operator=(const HostileClients&) = delete;
    /// Closes every connection.
    ~HostileClients();

    /// How often the server has cut one of them so far; for `LargeBodies`, how often it hung up after an answer; for
    /// `SlowReaders`, before or after the whole reply.
    int Cuts() const { return cuts_; }

private:
    void Run(int port, Hostility kind, int count, const std::string& request);

    std::atomic<bool> stop_ = false;
    std::atomic<int> cuts_ = 0;
    std::thread thread_;
};

/// A body that inflates to `bytes` zeros, with the Content-Encoding that names its form: "gzip" or "br".
std::string CompressedZeros(const std::string& encoding, std::size_t bytes);

} // namespace lorimel::bench
