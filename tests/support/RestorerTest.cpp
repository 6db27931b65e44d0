#include "support/Restorer.h"

#include "sdk/core/events/EventManager.h"

#include <gmock/gmock.h>

namespace lorimel {
namespace {

struct Ping final : Subject<Ping> {};

TEST(Restorer, UndoesLatestFirstAndLeavesNoSubscriberBehind)
{
    std::vector<std::string> undone;
    int value = 1;
    std::string name = "before";
    int heard = 0;
    {
        Restorer restore;
        restore.Then([&] { undone.push_back("first"); });
        restore.Set(value, 2);
        restore.Keep(name);
        name = "changed";
        restore.Subscribe<Ping>(EventManager::Instance(), [&](const auto&) { ++heard; });
        restore.Then([&] { undone.push_back(fmt::format("last, with {} and {}", value, name)); });

        EventManager::Instance().Raise<Ping>();
        EXPECT_EQ(value, 2);
    }
    EventManager::Instance().Raise<Ping>();

    EXPECT_THAT(undone, testing::ElementsAre("last, with 2 and changed", "first"));
    EXPECT_EQ(value, 1);
    EXPECT_EQ(name, "before");
    EXPECT_EQ(heard, 1);
}

} // namespace
} // namespace lorimel
