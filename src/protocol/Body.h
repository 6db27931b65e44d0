/// How a message travels between client and server: encoded, perhaps gzipped, then enciphered with the API secret.
#pragma once

#include "protocol/Fwd.h"
#include "protocol/Gzip.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lorimel::proto {

/// The headers of a request or reply, which double as the query keys of the socket channel.
namespace header {
inline constexpr char kType[] = "x-type";
inline constexpr char kMethod[] = "x-method";
inline constexpr char kAcceptGzip[] = "x-accept-gzip";
inline constexpr char kGzip[] = "x-gzip";
inline constexpr char kPlatform[] = "x-platform";
inline constexpr char kClientVersionName[] = "x-client-version-name";
inline constexpr char kToken[] = "x-token";
inline constexpr char kEncrypted[] = "x-encrypted";
inline constexpr char kErrorNumber[] = "x-errno";
inline constexpr char kErrorMessage[] = "x-errmsg";
} // namespace header

inline constexpr char kBodyContentType[] = "application/octet-stream";

struct Body {
    /// Only a message longer than this is worth compressing.
    static constexpr std::size_t kGzipThreshold = 1024;

    static Body Seal(const Message& message, std::string_view secret, bool mayGzip);

    /// The message of the type with that bare name. Throws std::runtime_error for an unknown type or a damaged body.
    /// Text that is not UTF-8 is mended, naming its fields in `mended` when given. A gzipped body may unpack to at
    /// most `maxUnpackedBytes`.
    std::unique_ptr<Message> Open(std::string_view typeName, std::string_view secret,
                                  std::vector<std::string>* mended = nullptr,
                                  std::size_t maxUnpackedBytes = kMaxUnpackedBytes) const;

    std::string bytes;
    bool gzipped = false;
};

} // namespace lorimel::proto
