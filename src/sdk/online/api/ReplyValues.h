#pragma once

#include <optional>
#include <string>
#include <vector>

namespace google::protobuf {
class Message;
}

namespace lorimel {

/// Holds what a server's reply or push carries to the bounds of `engine/http/PeerLimits.h` before the game reads any
/// of it: the count of every list and map, the length of every text and the numbers that are times or versions.
/// Every reply and every push passes through here, whatever asked for it, so that no screen needs checks of its own.
class ReplyValues {
public:
    /// What became of one message.
    struct Outcome {
        /// Why the message cannot be used at all: a value past its bound that lies in no list.
        std::optional<std::string> refusal;
        /// One line for each list that was cut short or lost entries that could not be used.
        std::vector<std::string> mended;
    };

    /// Cuts each list to its bound and leaves out each entry that holds a value past its own, keeping the order of
    /// the rest, in place.
    static Outcome Bound(google::protobuf::Message& message);
};

} // namespace lorimel
