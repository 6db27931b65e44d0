#pragma once

#include <string>

namespace lorimel {

/// The level rule's entries in the analytics record of an attempt, `BIMatchLevel::Info`.
class MatchRecord {
public:
    /// Opens the record of the current session, and counts the attempt.
    static void Begin();

    /// Notes what the first goals ask for, and how far each has come.
    static void BILevelTarget();
    static void BITargetResult();

    /// Notes the result and the time.
    static void End(std::string result);

    /// Completes the record, sends it, and leaves it empty.
    static void SendMatchLevelBI();
    static void SendGameEventForDeadlock();

    /// The preference that counts the attempts at a level.
    static std::string EnterTimeKey(int level) { return "EnterTime_Level" + std::to_string(level); }

private:
    /// Which attempt at this level it is. A restart after a dead board is not a new one.
    static int GetEnterTime();
};

} // namespace lorimel
