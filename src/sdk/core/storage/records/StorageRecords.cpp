/*
 * Compiles the `StorageRecord` base of every record type in one place, by explicit instantiation.
 * Each record passes itself to that base as the template argument, so the record headers come
 * first and the types are complete by the time the members are compiled.
 * `StorageRecordDefinition.h` is included here and by none of the record headers.
 */
#include "sdk/core/storage/StorageRecordDefinition.h"
#include "sdk/core/storage/records/StorageActivity.h"
#include "sdk/core/storage/records/StorageAdData.h"
#include "sdk/core/storage/records/StorageAubrellCommonProtect.h"
#include "sdk/core/storage/records/StorageBI.h"
#include "sdk/core/storage/records/StorageCatData.h"
#include "sdk/core/storage/records/StorageCommon.h"
#include "sdk/core/storage/records/StorageCommonData.h"
#include "sdk/core/storage/records/StorageDayTask.h"
#include "sdk/core/storage/records/StorageDeco.h"
#include "sdk/core/storage/records/StorageDialog.h"
#include "sdk/core/storage/records/StorageFunnel.h"
#include "sdk/core/storage/records/StorageGuide.h"
#include "sdk/core/storage/records/StorageHome.h"
#include "sdk/core/storage/records/StorageMailData.h"
#include "sdk/core/storage/records/StorageMain.h"
#include "sdk/core/storage/records/StorageOldCommonData.h"
#include "sdk/core/storage/records/StorageOneTimePassData.h"
#include "sdk/core/storage/records/StoragePiggyBankData.h"
#include "sdk/core/storage/records/StorageSpin.h"
#include "sdk/core/storage/records/StorageTinyGame.h"
#include "sdk/core/storage/records/StorageTreasureData.h"
#include "sdk/core/storage/records/StorageVadsCount.h"
#include "sdk/core/storage/records/StorageWinstreakData.h"

namespace lorimel {

// One line for each record type, 26 in all. A new record needs its own line, since this unit
// otherwise instantiates nothing for it explicitly; a second line for the same type is an error,
// as a program may hold only one such definition.
template class StorageRecord<StorageActivity>;
template class StorageRecord<StorageAdData>;
template class StorageRecord<StorageAubrellCommonProtect>;
template class StorageRecord<StorageBI>;
template class StorageRecord<StorageCatData>;
template class StorageRecord<StorageCommon>;
template class StorageRecord<StorageCommonData>;
// `StorageTask` has no header of its own: it comes from `StorageDayTask.h`, yet needs a separate
// line because instantiating the base of `StorageDayTask` does not cover it.
template class StorageRecord<StorageTask>;
template class StorageRecord<StorageDayTask>;
template class StorageRecord<StorageDeco>;
template class StorageRecord<StorageDialog>;
template class StorageRecord<StorageFunnel>;
template class StorageRecord<StorageGuide>;
// `StorageRoom` and `StorageNodeItem` come with `StorageHome.h`, which therefore accounts for
// three lines.
template class StorageRecord<StorageRoom>;
template class StorageRecord<StorageNodeItem>;
template class StorageRecord<StorageHome>;
template class StorageRecord<StorageMailData>;
template class StorageRecord<StorageMain>;
template class StorageRecord<StorageOldCommonData>;
template class StorageRecord<StorageOneTimePassData>;
template class StorageRecord<StoragePiggyBankData>;
template class StorageRecord<StorageSpin>;
template class StorageRecord<StorageTinyGame>;
template class StorageRecord<StorageTreasureData>;
template class StorageRecord<StorageVadsCount>;
template class StorageRecord<StorageWinstreakData>;

} // namespace lorimel
