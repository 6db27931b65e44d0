/*
 * Checks that a Restorer puts back values, subscriptions, environment variables and owned slots
 * when its scope ends. Each test makes its changes in an inner block, looks at them there, and
 * looks again after the block, when the undos have run from the latest to the earliest.
 */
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
        // Given last, so it runs first and still sees the value 2 and the name "changed"; "first"
        // comes after the other undos.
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

TEST(Restorer, PutsBackAnEnvironmentVariableOrItsAbsence)
{
    const auto read = [](const char* name) { return std::getenv(name) ? std::string{std::getenv(name)} : "unset"; };
    ::setenv("LORIMEL_RESTORER_KEPT", "before", 1);
    ::unsetenv("LORIMEL_RESTORER_ABSENT");
    {
        Restorer restore;
        restore.SetEnvironment("LORIMEL_RESTORER_KEPT", nullptr);
        restore.SetEnvironment("LORIMEL_RESTORER_ABSENT", "during");
        // The second change keeps "during" as what was there. Its undo puts that back, and then
        // the undo of the first takes the variable away.
        restore.SetEnvironment("LORIMEL_RESTORER_ABSENT", "later");
        EXPECT_EQ(read("LORIMEL_RESTORER_KEPT"), "unset");
        EXPECT_EQ(read("LORIMEL_RESTORER_ABSENT"), "later");
    }
    EXPECT_EQ(read("LORIMEL_RESTORER_KEPT"), "before");
    EXPECT_EQ(read("LORIMEL_RESTORER_ABSENT"), "unset");
    ::unsetenv("LORIMEL_RESTORER_KEPT");
}

TEST(Restorer, PutsBackWhatASlotOwnedAndLetsGoOfWhatStoodIn)
{
    struct Counted {
        explicit Counted(int& alive) : alive(alive) { ++alive; }
        ~Counted() { --alive; }
        int& alive;
    };
    int alive = 0;
    auto slot = std::make_unique<Counted>(alive);
    Counted* const owned = slot.get();
    {
        Restorer restore;
        restore.Replace(slot, std::make_unique<Counted>(alive));
        restore.Replace(slot, std::make_unique<Counted>(alive));
        EXPECT_EQ(alive, 3);
        EXPECT_NE(slot.get(), owned);
    }
    EXPECT_EQ(slot.get(), owned);
    EXPECT_EQ(alive, 1);
}

} // namespace
} // namespace lorimel
