/*
 * Builds a user from a run of already split texts, leaving fields whose texts are missing empty or
 * 0.
 */
#include "ads/UserInfo.h"

#include "engine/core/Strings.h"
#include "sdk/core/DebugUtil.h"

namespace lorimel {

std::optional<UserInfo> UserInfo::Decode(std::span<const std::string> texts, std::size_t startIndex)
{
    if (texts.empty())
        return std::nullopt;
    std::size_t at = startIndex;
    const auto next = [&] { return at < texts.size() ? texts[at++] : std::string{}; };

    // Braced initialisers run left to right, so each next() takes the following text: with
    // startIndex 2, texts[2] is the userId and texts[5] the email.
    UserInfo user{.userId = next(), .userName = next(), .userToken = next(), .email = next()};
    user.status = ParseNumber<int>(next()).value_or(0);
    if (at >= texts.size())
        return user;
    // A piece that is not a number is logged and skipped; the others are kept.
    for (const std::string& piece : Split(texts[at], ',')) {
        if (const std::optional<int> permission = ParseNumber<int>(piece))
            user.userPermissions.push_back(*permission);
        else
            DebugUtil::LogError("UserInfo.Create ----> {} is not a valid permission number:{}", piece, texts[at]);
    }
    return user;
}

} // namespace lorimel
