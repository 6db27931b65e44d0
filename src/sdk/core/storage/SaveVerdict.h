/// Which copy of the save wins, decided in one place: the save on this device, the server's copy, and the login that
/// both must belong to. Nothing here reads or writes; the storage manager and the account carry out what it says.
#pragma once

#include "system/SaveProgress.h"

#include <cstdint>
#include <optional>

namespace lorimel {

/// Whether the stored counters date the save beside them. The save carries the version at which it was written
/// (`stamp`, none in a save of an older game); nothing that the server confirmed or was sent can be newer than it, nor
/// any version past what a game counts to. Counters that fail this count as missing: they speak of another save.
bool CountersDateTheSave(std::optional<std::uint64_t> stamp, std::uint64_t local, std::uint64_t confirmed,
                         std::uint64_t sent);

/// What is known when the server's copy is met: at a login, in the answer to an upload, or after a conflict.
struct SaveFacts {
    /// This device's save, and the counters that date it (all 0 where they did not).
    struct Device {
        std::uint64_t account = 0; ///< The account that the save names; 0 for none.
        SaveProgress progress;
        std::uint64_t confirmed = 0; ///< The highest version that the server confirmed.
        std::uint64_t sent = 0;      ///< The version last sent.
    } device;
    struct Server {
        std::uint64_t version = 0;
        std::uint64_t account = 0; ///< The account that its save names; 0 for none.
        SaveProgress progress;
        bool readable = true;   ///< Its text is a save that the game can load.
        bool forced = false;    ///< It is to replace the device's save without asking.
        bool isTheSent = false; ///< Its content is the save that this device last sent.
    } server;
    /// The account that this device is logged in as, by the server's last answer; 0 where none was given.
    std::uint64_t login = 0;
    /// That answer came in this run; otherwise the account is only what was stored beside the login.
    bool loginAnswered = false;
};

enum class Verdict {
    /// The server holds what this device confirmed or sent, and no more than the device: uploads go on from here.
    InStep,
    /// The device's save is replaced by the server's copy.
    TakeServers,
    /// The device's save goes up over the server's copy, which holds nothing to choose.
    KeepDevices,
    /// The server's copy is of another account than the stored login's: the login is not this save's, and neither
    /// copy replaces the other.
    AnotherAccount,
    /// The player chooses between the two.
    AskPlayer,
};

struct Judgement {
    Verdict verdict = Verdict::AskPlayer;
    /// With AskPlayer: the device's save names another account than the one this device logs in as, and the player
    /// is told so.
    bool devicesIsAnothers = false;
    /// With AskPlayer: so does the server's copy, which the login that the server has just answered brought.
    bool serversIsAnothers = false;
};

Judgement JudgeSave(const SaveFacts& facts);

const char* NameOf(Verdict verdict);

} // namespace lorimel
