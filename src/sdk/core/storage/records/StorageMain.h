/*
 * Gathers the home game's state into one root record, from mails, guides and prompts to the house,
 * the wheel and the stories. The sub-records are members by value, so their full headers are
 * needed here and a forward declaration would not do.
 */
#pragma once

#include "sdk/core/storage/StorageBase.h"
#include "sdk/core/storage/records/StorageActivity.h"
#include "sdk/core/storage/records/StorageBI.h"
#include "sdk/core/storage/records/StorageCommonData.h"
#include "sdk/core/storage/records/StorageDialog.h"
#include "sdk/core/storage/records/StorageGuide.h"
#include "sdk/core/storage/records/StorageHome.h"
#include "sdk/core/storage/records/StorageMailData.h"
#include "sdk/core/storage/records/StorageSpin.h"
#include "sdk/core/storage/records/StorageVadsCount.h"

namespace lorimel {

/// The root record of the home game.
struct StorageMain final : StorageRecord<StorageMain> {
    StorageMailData mailData;
    StorageGuide guide;
    StorageBI bi;
    StorageVadsCount vadsCount;
    StorageCommonData commonData;
    SavedAtOnce<bool> notFirstPlay; ///< The starting goods have been granted.
    // The rooms, nodes and day tasks inside are held through `shared_ptr` under integer ids, so
    // unlike the records beside it an entry can be absent.
    StorageHome homeData;
    StorageSpin spinData;
    StorageDialog dialogData;
    Saved<bool> removeAd;
    StorageActivity activityData;

    LORIMEL_DESCRIBE(StorageMain, void, mailData, guide, bi, vadsCount, commonData, notFirstPlay, homeData, spinData,
                     dialogData, removeAd, activityData)
};

} // namespace lorimel
