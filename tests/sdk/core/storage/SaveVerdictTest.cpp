/*
 * Checks how a device's save is weighed against the server's copy. InStep builds facts that agree,
 * an entry of kCases changes some of them, and JudgesEveryCase hands the result to JudgeSave and
 * compares the verdict and the two ownership flags. The remaining tests cover whether stored
 * counters belong to the save beside them, and how much progress is read from a save's JSON.
 */
#include "sdk/core/storage/SaveVerdict.h"

#include <gtest/gtest.h>

#include <string>

namespace lorimel {
namespace {

constexpr std::uint64_t kPlayer = 7;
constexpr std::uint64_t kOther = 8;

constexpr SaveProgress kLevel4{.level = 4, .tasks = 6, .delivered = 1};
constexpr SaveProgress kLevel2{.level = 2, .tasks = 2, .delivered = 1};

/// The device in step with the server at version 20: both hold level 4 of player 7.
SaveFacts InStep()
{
    SaveFacts facts;
    facts.device = {.account = kPlayer, .progress = kLevel4, .confirmed = 20, .sent = 20};
    facts.server = {.version = 20, .account = kPlayer, .progress = kLevel4, .isTheSent = true};
    facts.login = kPlayer;
    return facts;
}

// An entry states just what differs from InStep. Flags left out are expected to be false, so an
// unexpected claim that a copy is another player's fails the case too.
struct Case {
    const char* what;
    void (*change)(SaveFacts&);
    Verdict verdict;
    bool devicesIsAnothers = false;
    bool serversIsAnothers = false;
};

const Case kCases[] = {
    {"in step", [](SaveFacts&) {}, Verdict::InStep},
    {"the server holds what was sent, whose answer was lost", [](SaveFacts& facts) { facts.device.confirmed = 18; },
     Verdict::InStep},
    {"the server holds what was confirmed, the upload lost", [](SaveFacts& facts) { facts.device.sent = 22; },
     Verdict::InStep},
    {"another device made as many changes",
     [](SaveFacts& facts) {
         // The sent counter and the server's version are both 20 here, so equal numbers alone
         // would look like the lost answer above. What tells the two apart is isTheSent.
         facts.device.confirmed = 18;
         facts.server.isTheSent = false;
     },
     Verdict::AskPlayer},
    {"the server's copy came from another device", [](SaveFacts& facts) { facts.server.version = 31; },
     Verdict::AskPlayer},
    // Counters that do not date the save count as missing: an older save row put back, counters rewritten to the
    // server's version, another player's row copied in all come here with the counters at 0.
    {"the counters count as missing", [](SaveFacts& facts) { facts.device.confirmed = facts.device.sent = 0; },
     Verdict::AskPlayer},
    {"the counters missing, and the server at version 0",
     [](SaveFacts& facts) {
         // With the counters at 0 and the server at 0 the numbers match, yet that must not pass
         // for being in step: 0 stands for missing, not for a version.
         facts.device.confirmed = facts.device.sent = 0;
         facts.server.version = 0;
     },
     Verdict::AskPlayer},
    {"counters that claim to be in step beside a save of less progress",
     [](SaveFacts& facts) { facts.device.progress = kLevel2; }, Verdict::AskPlayer},
    {"as many levels, a task fewer", [](SaveFacts& facts) { facts.device.progress.tasks = 5; }, Verdict::AskPlayer},
    {"fewer purchases delivered", [](SaveFacts& facts) { facts.device.progress.delivered = 0; }, Verdict::AskPlayer},
    {"a task more", [](SaveFacts& facts) { facts.device.progress.tasks = 7; }, Verdict::InStep},
    {"a level more, a task fewer",
     [](SaveFacts& facts) {
         // Progress is compared field by field: level 5 against 4 does not make up for 5 tasks
         // against 6, so neither copy contains the other.
         facts.device.progress.level = 5;
         facts.device.progress.tasks = 5;
     },
     Verdict::AskPlayer},
    {"the device ahead of the server", [](SaveFacts& facts) { facts.device.progress.level = 9; }, Verdict::InStep},
    // As a server that kept an older row of a table without its key would answer: less is never taken in silence.
    {"the server's older copy of less progress, at a version never seen",
     [](SaveFacts& facts) {
         // Version 12 is neither the confirmed nor the sent 20, and the copy holds level 2 against
         // the device's 4.
         facts.server.version = 12;
         facts.server.progress = kLevel2;
         facts.server.isTheSent = false;
     },
     Verdict::AskPlayer},
    {"the server's copy cannot be read",
     [](SaveFacts& facts) {
         // Version 31 on a readable copy asks the player, as above. A copy that cannot be read
         // offers nothing to choose, so the device's stays without a question.
         facts.server.readable = false;
         facts.server.version = 31;
     },
     Verdict::KeepDevices},
    {"a forced copy that cannot be read",
     [](SaveFacts& facts) {
         // Being unreadable outranks being forced; the next entry has the same forced flag on a
         // readable copy and takes the server's.
         facts.server.readable = false;
         facts.server.forced = true;
     },
     Verdict::KeepDevices},
    {"a forced copy", [](SaveFacts& facts) { facts.server.forced = true; }, Verdict::TakeServers},
    {"the server's copy is another account's than the login's", [](SaveFacts& facts) { facts.server.account = kOther; },
     Verdict::AnotherAccount},
    {"another player's save row, its counters in step by chance",
     [](SaveFacts& facts) { facts.device.account = kOther; }, Verdict::AskPlayer, true},
    {"another player's save row, the counters missing",
     [](SaveFacts& facts) {
         // Missing counters do not hide whose save it is: the account is still compared with the
         // login, and the flag is still expected.
         facts.device.account = kOther;
         facts.device.confirmed = facts.device.sent = 0;
     },
     Verdict::AskPlayer, true},
    {"a login to another account, its copy unseen",
     [](SaveFacts& facts) {
         // The device still holds player 7 while the login and the server both say 8. Only the
         // device's copy is therefore marked as another's.
         facts.login = kOther;
         facts.server.account = kOther;
         facts.device.confirmed = facts.device.sent = 0;
     },
     Verdict::AskPlayer, true},
    // Logging in again would meet the same copy: the copy is judged as this account's, by what it holds.
    {"the server's copy names another account than the login just answered",
     [](SaveFacts& facts) {
         // The same foreign account without loginAnswered gives AnotherAccount, as above. With it,
         // version 20 and equal progress decide.
         facts.server.account = kOther;
         facts.loginAnswered = true;
     },
     Verdict::InStep},
    {"the server's copy of more progress names another account than the login just answered",
     [](SaveFacts& facts) {
         // The device's level 4 is behind the server's 9, so the player has to choose. The flag
         // for the server's copy is expected here but not in the entry before, where nothing is
         // asked.
         facts.server.account = kOther;
         facts.server.progress.level = 9;
         facts.loginAnswered = true;
     },
     Verdict::AskPlayer, false, true},
    {"a copy from another device names another account than the login just answered",
     [](SaveFacts& facts) {
         facts.server.account = kOther;
         facts.server.version = 31;
         facts.loginAnswered = true;
     },
     Verdict::AskPlayer, false, true},
    {"both copies name other accounts than the login just answered",
     [](SaveFacts& facts) {
         // Three different accounts, 8 on the device, 9 on the server and 7 at the login, so both
         // flags are expected at once.
         facts.device.account = kOther;
         facts.server.account = kOther + 1;
         facts.loginAnswered = true;
     },
     Verdict::AskPlayer, true, true},
    {"a save that names no account", [](SaveFacts& facts) { facts.device.account = 0; }, Verdict::InStep},
    {"a server copy that names no account", [](SaveFacts& facts) { facts.server.account = 0; }, Verdict::InStep},
    {"no login account known",
     [](SaveFacts& facts) {
         // With login 0 there is nothing to compare the accounts with. Device account 8 against
         // login 7 asks the player, but here it passes as in step.
         facts.login = 0;
         facts.device.account = kOther;
     },
     Verdict::InStep},
};

TEST(SaveVerdictTest, JudgesEveryCase)
{
    for (const Case& entry : kCases) {
        // Built anew for each entry, so that no change carries over into the next case.
        SaveFacts facts = InStep();
        entry.change(facts);
        const Judgement judgement = JudgeSave(facts);
        // Comparing the names instead of the enumerators makes a failure print the two verdicts in
        // words.
        EXPECT_STREQ(NameOf(judgement.verdict), NameOf(entry.verdict)) << entry.what;
        EXPECT_EQ(judgement.devicesIsAnothers, entry.devicesIsAnothers) << entry.what;
        EXPECT_EQ(judgement.serversIsAnothers, entry.serversIsAnothers) << entry.what;
    }
}

TEST(SaveVerdictTest, CountersDateOnlyTheSaveWrittenWithThem)
{
    EXPECT_TRUE(CountersDateTheSave(20, 20, 20, 20));
    // The first two values agree, and the last two may lag behind them as long as they stay in
    // order: 18, then 20, then 22.
    EXPECT_TRUE(CountersDateTheSave(22, 22, 18, 20));
    EXPECT_TRUE(CountersDateTheSave(0, 0, 0, 0));
    // An older save row put back beside the counters, or the counters rewritten to another version.
    EXPECT_FALSE(CountersDateTheSave(12, 20, 20, 20));
    // The last three values agree among themselves at 31, but the save's own version is 20, and
    // that mismatch is enough to refuse them.
    EXPECT_FALSE(CountersDateTheSave(20, 31, 31, 31));
    // A save of an older game carries no version of its own.
    EXPECT_FALSE(CountersDateTheSave(std::nullopt, 20, 20, 20));
    // Out of order: in this line the third value, 21, is above the fourth, and in the next the
    // fourth is above the second.
    EXPECT_FALSE(CountersDateTheSave(20, 20, 21, 20));
    EXPECT_FALSE(CountersDateTheSave(20, 20, 20, 21));
    // 2^53 + 1 is the first whole number that a double cannot hold exactly, so a version this
    // large could be confused with its neighbour once it has passed through one.
    constexpr std::uint64_t kPast = (std::uint64_t{1} << 53) + 1;
    EXPECT_FALSE(CountersDateTheSave(kPast, kPast, 0, 0));
}

TEST(SaveVerdictTest, ReadsTheProgressThatASaveHolds)
{
    // A task is done once its stars are spent, before it is marked finished.
    const std::string save = R"({"StorageDeco": {"aubrellCommonProtect": {"level": 12, "diamond": 40, "coin": 9999}},
        "StorageMain": {"homeData": {"dayTasks": {
            "1": {"tasks": {"3": {"id": 3, "finished": true}, "4": {"id": 4, "finished": false},
                            "5": {"id": 5, "finished": true}, "7": {"id": 7}},
                  "doneTaskIds": [7]},
            "2": {"tasks": {"6": {"id": 6, "finished": true}}}}}},
        "StorageCommon": {"revenueCount": 2, "playerId": 7}})";
    // Tasks 3, 5 and 6 are finished and 7 appears in doneTaskIds, which makes 4 over both days;
    // task 4 is in neither state. Delivered comes from revenueCount, while coins and diamonds do
    // not count.
    EXPECT_EQ(ProgressOf(save), (SaveProgress{.level = 12, .tasks = 4, .delivered = 2}));
    // What is no save, or of another shape, holds nothing.
    EXPECT_EQ(ProgressOf("not json"), SaveProgress{});
    EXPECT_EQ(ProgressOf("[1, 2]"), SaveProgress{});
    // A level written as a string is not converted, and an array where an object belongs is passed
    // over without an exception.
    EXPECT_EQ(ProgressOf(R"({"StorageDeco": {"aubrellCommonProtect": {"level": "12"}}, "StorageMain": []})"),
              SaveProgress{});
}

} // namespace
} // namespace lorimel
