#pragma once

#include "sdk/core/Utils.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/core/storage/records/StorageCommon.h"

namespace lorimel {

/// The player's id, as support knows it.
inline std::string PlayerIdText()
{
    return Utils::PlayerIdToString(StorageManager::Instance().GetStorage<StorageCommon>()->playerId);
}

} // namespace lorimel
