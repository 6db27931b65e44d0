#include "sdk/core/storage/SaveVerdict.h"

#include "system/SaveVersion.h"

namespace lorimel {

bool CountersDateTheSave(std::optional<std::uint64_t> stamp, std::uint64_t local, std::uint64_t confirmed,
                         std::uint64_t sent)
{
    return stamp == local && confirmed <= local && sent <= local && local <= kMaxSaveVersion;
}

Judgement JudgeSave(const SaveFacts& facts)
{
    const SaveFacts::Device& device = facts.device;
    const SaveFacts::Server& server = facts.server;

    // A copy that cannot be loaded holds no progress to choose, forced or not.
    if (!server.readable)
        return {Verdict::KeepDevices};
    if (server.forced)
        return {Verdict::TakeServers};
    // Only a stored login can be another account's than it says. One that the server has just answered is the
    // account whose copy this is, whatever the copy names, and logging in again would only meet it again.
    const auto isAnothers = [&facts](std::uint64_t account) {
        return account != 0 && facts.login != 0 && account != facts.login;
    };
    if (!facts.loginAnswered && isAnothers(server.account))
        return {Verdict::AnotherAccount};
    const bool serversIsAnothers = isAnothers(server.account);
    // Another account's save never goes up over this one's, nor gives way to it, without the player's word.
    if (isAnothers(device.account))
        return {.verdict = Verdict::AskPlayer, .devicesIsAnothers = true, .serversIsAnothers = serversIsAnothers};
    // The server holds what it last confirmed (an upload was lost) or what was last sent (its answer was): known by
    // the content too, since another device that made as many changes sends the same number.
    const bool isOurs = (device.confirmed != 0 && server.version == device.confirmed) ||
                        (device.sent != 0 && server.version == device.sent && server.isTheSent);
    // Whatever the counters say, less progress never replaces more in silence.
    if (isOurs && !HoldsLess(device.progress, server.progress))
        return {Verdict::InStep};
    return {.verdict = Verdict::AskPlayer, .serversIsAnothers = serversIsAnothers};
}

const char* NameOf(Verdict verdict)
{
    switch (verdict) {
    case Verdict::InStep:
        return "in step";
    case Verdict::TakeServers:
        return "take the server's";
    case Verdict::KeepDevices:
        return "keep the device's";
    case Verdict::AnotherAccount:
        return "another account's";
    case Verdict::AskPlayer:
        return "ask the player";
    }
    return "?";
}

} // namespace lorimel
