/*
 * Gathers the match side's prompts, live events, free settings and the player's level and
 * currencies into one root record. The sub-records are held by value, so they live exactly as long
 * as this record and are reached without a null check.
 */
#pragma once

#include "sdk/core/storage/StorageBase.h"
#include "sdk/core/storage/records/StorageAubrellCommonProtect.h"
#include "sdk/core/storage/records/StorageFunnel.h"
#include "sdk/core/storage/records/StorageOldCommonData.h"
#include "sdk/core/storage/records/StorageOneTimePassData.h"
#include "sdk/core/storage/records/StoragePiggyBankData.h"
#include "sdk/core/storage/records/StorageTinyGame.h"
#include "sdk/core/storage/records/StorageTreasureData.h"
#include "sdk/core/storage/records/StorageWinstreakData.h"

namespace lorimel {

/// The root record of the match game, the goods and the live events.
struct StorageDeco final : StorageRecord<StorageDeco> {
    // The type is `StorageOldCommonData`, not the `StorageCommonData` that `StorageMain` keeps
    // under the same field name.
    StorageOldCommonData commonData;
    SavedAtOnce<bool> notFirstPlay;
    StorageTreasureData treasureData;
    StorageWinstreakData winstreakData;
    StorageOneTimePassData oneTimePassData;
    StoragePiggyBankData piggyBankData;
    StorageTinyGame tinyGame;
    StorageFunnel funnel; ///< Never written; the live one is `commonData.funnelData`.
    StorageAubrellCommonProtect aubrellCommonProtect;

    LORIMEL_DESCRIBE(StorageDeco, void, commonData, notFirstPlay, treasureData, winstreakData, oneTimePassData,
                     piggyBankData, tinyGame, funnel, aubrellCommonProtect)
};

} // namespace lorimel
