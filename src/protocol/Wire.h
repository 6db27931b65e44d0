/// Reading and writing messages safely. A message has no readable text form, so that no log line can show a token.
#pragma once

#include "protocol/Fwd.h"

#include <fmt/format.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace google::protobuf {
class Descriptor;
}

namespace lorimel::proto {

/// The most values that one message may hold, counting those of the messages inside it and each number of a packed
/// list. Each costs far more in memory than on the wire, so that without it a body of a few megabytes, held to its
/// length, could still unpack to a list of millions of empty entries.
inline constexpr std::size_t kMaxMessageValues = std::size_t{1} << 20;

/// Whether the bytes, read as a message of that type, hold no more than `kMaxMessageValues`. Malformed bytes pass.
bool WithinValueBound(const google::protobuf::Descriptor& type, std::string_view bytes);

/// Replaces the content of `message`. False for truncated or malformed bytes, or those past `kMaxMessageValues`, after
/// which the message is unusable.
[[nodiscard]] bool ParseInto(Message& message, std::string_view bytes);

/// A fresh message, or nothing for truncated or malformed bytes.
template <class T>
std::optional<T> Parse(std::string_view bytes)
{
    T message;
    if (!ParseInto(message, bytes))
        return std::nullopt;
    return message;
}

/// The wire form. Text fields are written as `CleanText` gives them, so the result can always be read back; a float of
/// -0 is left out as 0 is, and a map entry leaves out an empty text key and an empty text value. The entries of a map
/// go out in the order of their keys.
std::string Serialize(const Message& message);

/// The text form of every message, whatever it holds: "text form not supported".
const std::string& ToString(const Message& message);

/// The bare name of a message's type, such as "CLogin".
const std::string& NameOf(const Message& message);

/// "SLogin" for "CLogin".
std::string ReplyNameOf(std::string_view requestName);

/// The wire bytes of a message of that type with `CleanText` applied to every text field, at any depth, adding the
/// path of each field that needed it ("SGetProfile.profile.json") to `mended`. Nothing for bytes that are malformed
/// anyway.
std::optional<std::string> MendText(const google::protobuf::Descriptor& type, std::string_view bytes,
                                    std::vector<std::string>& mended);

/// The text with U+FFFD in place of every byte that is not valid UTF-8. A reader refuses a whole message for one such
/// byte, so text from outside the program goes through here.
std::string CleanText(std::string_view text);

} // namespace lorimel::proto

/// A message in a log line shows the same fixed text as `ToString`.
template <class T>
struct fmt::formatter<T, char, std::enable_if_t<std::is_base_of_v<google::protobuf::Message, T>>>
    : fmt::formatter<std::string_view> {
    auto format(const T& message, fmt::format_context& context) const
    {
        return fmt::formatter<std::string_view>::format(lorimel::proto::ToString(message), context);
    }
};
