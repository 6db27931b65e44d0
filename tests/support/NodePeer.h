#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lorimel {

/// A server written by others: a script of `tests/peers` run by node, with the packages that the build installed
/// from `tests/peers/package.json`. It prints its port and ends with its standard input, so with the test.
class NodePeer {
public:
    /// Why no peer can be started here, or nothing when one can.
    static std::optional<std::string> Missing();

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
