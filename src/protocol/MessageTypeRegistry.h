/// Finds a top-level message type by its name, for replies and pushes, which name their type outside their bytes.
#pragma once

#include "protocol/Fwd.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lorimel::proto {

class Parser {
public:
    explicit Parser(const Message& prototype) : prototype_{&prototype} {}

    std::unique_ptr<Message> CreateEmpty() const;

    /// Throws std::runtime_error for truncated or malformed bytes. Text that is not valid UTF-8 is mended as
    /// `MendText` does, and the fields it was in are added to `mended` when given.
    std::unique_ptr<Message> ParseFrom(std::string_view bytes, std::vector<std::string>* mended = nullptr) const;

private:
    const Message* prototype_;
};

class MessageTypeRegistry {
public:
    static constexpr char kPrefix[] = "QuorvinSDK.Network.API.Protocol.";

    /// Takes `kPrefix` followed by the bare name. Nested messages and enums are not found.
    static std::optional<Parser> FindByName(std::string_view qualifiedName);

    /// Builds the table, and with it the descriptions of every message, which the first use of any would otherwise
    /// do: for a thread with time to spare before that use. Safe beside any other use.
    static void Prepare();
};

} // namespace lorimel::proto
