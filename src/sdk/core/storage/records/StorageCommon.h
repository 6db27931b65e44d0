#pragma once

#include "sdk/core/storage/StorageBase.h"

namespace lorimel {

/// The root record of who the player is, and on what device.
struct StorageCommon final : StorageRecord<StorageCommon> {
    SavedAtOnce<std::uint64_t> playerId; ///< 0 in a save that belongs to no player.
    SavedAtOnce<std::string> deviceId{""};
    SavedAtOnce<std::string> email{""};      ///< Not empty once the account is bound by e-mail.
    SavedAtOnce<std::string> facebookId{""}; ///< Not empty once the account is bound to Facebook.
    Saved<std::string> facebookName{""};
    Saved<std::string> facebookEmail{""};
    Saved<std::string> name{""};
    SavedAtOnce<std::uint32_t> revenueCount; ///< Completed store purchases.
    SavedAtOnce<std::uint64_t> revenueUSDCents;
    SavedAtOnce<std::uint64_t> lastRevenueTime;
    Saved<std::uint64_t> installedAt;      ///< The server's time at the first login.
    Saved<std::uint64_t> updatedAt;        ///< The time of the last local save, in milliseconds since 1970.
    SavedAtOnce<std::string> adjustId{""}; ///< The attribution provider's id for this device.
    Saved<std::string> adid{""};           ///< The advertising id.
    Saved<std::string> idfa{""};
    Saved<std::string> idfv{""};
    Saved<std::string> gaid{""};
    Saved<int> platform; ///< A `Platform`.
    Saved<std::string> locale{""};
    Saved<std::string> origLocale{""};
    Saved<std::string> country{""};
    Saved<std::string> region{""};
    Saved<std::string> timeZone{""};
    Saved<std::string> resVersion{""};    ///< The version of the remote assets.
    Saved<std::string> naviveVersion{""}; ///< The game's version code when it last ran.
    Saved<std::string> deviceModel{""};
    Saved<std::string> deviceType{""};
    Saved<std::string> deviceMemory{""}; ///< Megabytes.
    Saved<std::string> inviteCode{""};
    StorageDictionary<std::string, std::string> abtests; ///< The player's group in each A/B test.
    Saved<std::string> firebaseInstanceId{""};
    /// The payments whose goods are in this save while the server has yet to close them, each with its product.
    StorageDictionary<std::string, std::string> deliveredPayments;

    LORIMEL_DESCRIBE(StorageCommon, void, playerId, deviceId, email, facebookId, facebookName, facebookEmail, name,
                     revenueCount, revenueUSDCents, lastRevenueTime, installedAt, updatedAt, adjustId, adid, idfa, idfv,
                     gaid, platform, locale, origLocale, country, region, timeZone, resVersion, naviveVersion,
                     deviceModel, deviceType, deviceMemory, inviteCode, abtests, firebaseInstanceId, deliveredPayments)
};

} // namespace lorimel
