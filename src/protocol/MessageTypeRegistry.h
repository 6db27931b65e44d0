/// Finds a top-level message type by its name, for replies and pushes, which name their type outside their bytes.
#pragma once

#include "protocol/Fwd.h"

#include <memory>
#include <optional>
#include <string_view>

namespace lorimel::proto {

class Parser {
public:
    explicit Parser(const Message& prototype) : prototype_{&prototype} {}

    std::unique_ptr<Message> CreateEmpty() const;

    /// Throws std::runtime_error for truncated or malformed bytes.
    std::unique_ptr<Message> ParseFrom(std::string_view bytes) const;

private:
    const Message* prototype_;
};

class MessageTypeRegistry {
public:
    static constexpr char kPrefix[] = "QuorvinSDK.Network.API.Protocol.";

    /// Takes `kPrefix` followed by the bare name. Nested messages and enums are not found.
    static std::optional<Parser> FindByName(std::string_view qualifiedName);
};

} // namespace lorimel::proto
