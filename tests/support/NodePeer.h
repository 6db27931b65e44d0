#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace lorimel {

/// A server written by others: a script of `tests/peers` run by node, with the packages that the build installed
/// from `tests/peers/package.json`. It prints its port and ends with its standard input, so with the test.
class NodePeer {
public:
    /// Why no peer that needs these packages can be started here, or nothing when one can.
    static std::optional<std::string> Missing(std::initializer_list<const char*> packages = {"sio2", "sio3", "sio4"});

    /// Runs a script of `tests/peers` to its end with `input` as its standard input, and gives what it printed.
    /// Throws std::runtime_error when node cannot run it or it fails.
    static std::string Run(const std::string& script, const std::vector<std::string>& arguments,
                           const std::string& input);

    NodePeer(const std::string& script, const std::vector<std::string>& arguments);
    ~NodePeer();
    NodePeer(const NodePeer&) = delete;
    NodePeer& operator=(const NodePeer&) = delete;

    std::string Url() const;

private:
    /// Ends its input, which ends it, and waits for that.
    void Stop();

    int pid_ = -1;
    int input_ = -1;
    int port_ = 0;
};

} // namespace lorimel
