/*
 * Checks the route table against the registry of message types: a listed request and its reply
 * must both exist and the method must be one of three, while requests without a route must not be
 * found.
 */
#include "sdk/online/api/APIConfig.h"
#include "protocol/MessageTypeRegistry.h"

#include <gtest/gtest.h>

#include <string>

namespace lorimel {
namespace {

using proto::MessageTypeRegistry;

bool IsMessage(const std::string& name)
{
    return MessageTypeRegistry::FindByName(MessageTypeRegistry::kPrefix + name).has_value();
}

// A route whose reply cannot be parsed would turn every answer into an unknown error.
TEST(APIConfigTest, EveryRouteNamesARequestWithAReply)
{
    ASSERT_FALSE(APIConfig::APIEntries().empty());
    for (const auto& [request, entry] : APIConfig::APIEntries()) {
        SCOPED_TRACE(request);
        const std::string name{request};
        EXPECT_TRUE(IsMessage(name));
        // The reply's name is the request's with the first letter exchanged: CGetConfig becomes
        // SGetConfig.
        EXPECT_TRUE(IsMessage("S" + name.substr(1)));
        EXPECT_TRUE(entry.method == "GET" || entry.method == "POST" || entry.method == "PUT");
    }
}

TEST(APIConfigTest, KnowsNoRouteForTheRequestsThatTheServerDoesNotServe)
{
    for (const char* request : {"CCheckVerify", "CListProfiles", "SLogin", ""}) {
        SCOPED_TRACE(request);
        EXPECT_FALSE(APIConfig::Find(request));
        // A name starting with C must be a real message, so that a misspelling cannot pass for a
        // missing route. For the empty name request[0] is the terminator, which skips the check.
        EXPECT_TRUE(request[0] != 'C' || IsMessage(request));
    }
}

} // namespace
} // namespace lorimel
