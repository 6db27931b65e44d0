/*
 * Seals a message by serializing it, gzipping it if allowed and long enough, and encrypting it
 * with RC4, and opens it by undoing those steps in reverse.
 */
#include "protocol/Body.h"

#include "protocol/Gzip.h"
#include "protocol/MessageTypeRegistry.h"
#include "protocol/RC4.h"
#include "protocol/Wire.h"

#include <google/protobuf/message.h>

#include <stdexcept>

namespace lorimel::proto {

Body Body::Seal(const Message& message, std::string_view secret, bool mayGzip)
{
    const std::string encoded = Serialize(message);
    // Strictly longer: 1024 bytes stay plain, 1025 are gzipped.
    const bool gzip = mayGzip && encoded.size() > kGzipThreshold;
    return {RC4::Encrypt(secret, gzip ? Gzip(encoded) : encoded), gzip};
}

std::unique_ptr<Message> Body::Open(std::string_view typeName, std::string_view secret,
                                    std::vector<std::string>* mended, std::size_t maxUnpackedBytes) const
{
    const std::string name{typeName};
    const auto parser = MessageTypeRegistry::FindByName(MessageTypeRegistry::kPrefix + name);
    if (!parser)
        throw std::runtime_error{"no message type is named " + name};

    std::string encoded = RC4::Decrypt(secret, bytes);
    // An empty body goes to the parser as it is, since Gunzip throws when it finds no gzip stream.
    if (gzipped && !encoded.empty())
        encoded = Gunzip(encoded, maxUnpackedBytes);
    return parser->ParseFrom(encoded, mended);
}

} // namespace lorimel::proto
