/// The part of the save that holds the player's level, goods and lives.
#pragma once

#include "sdk/core/storage/records/StorageAubrellCommonProtect.h"

namespace lorimel {

/// Before the save is loaded this logs an error and gives a blank record, whose changes are lost.
StorageAubrellCommonProtect& GetProtectCommonStorage();

} // namespace lorimel
