/// Whether the network is reachable. For the game that means whether its server answers: a network without the
/// server is no use to it. Unreachable until something says otherwise.
#pragma once

#include <string>

namespace lorimel {

class Reachability {
public:
    static bool IsReachable();

    /// False from `Watch` until the first probe has ended.
    static bool IsDecided();

    /// Fixes the answer, and ends any watch.
    static void Assume(bool reachable);

    /// Probes `url` now and every few seconds, without blocking. A response of any status counts.
    static void Watch(std::string url);
};

} // namespace lorimel
