#pragma once

#include <filesystem>
#include <string_view>

namespace lorimel::drive {

/// The device of the other account that a borrowed login is of, as the server's database names it.
inline constexpr std::string_view kOtherAccountsDevice = "a-device-of-another-account";
/// The coins of that account's save on the server, which nothing the player does may change.
inline constexpr int kOtherAccountsCoins = 100;

/// Makes another account on the server of the data folder whose preferences are at `preferences`, with a login of
/// its own and a save of less progress, and gives the preferences both tokens of that login in place of their own:
/// the login is valid, and of another player.
void BorrowAnotherLogin(const std::filesystem::path& preferences);

} // namespace lorimel::drive
