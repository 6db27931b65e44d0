#pragma once

#include "engine/core/Checked.h"
#include "protocol/Fwd.h"
#include "sdk/core/storage/records/StorageCommon.h"

#include <string_view>

/// What passes between the account's messages and the save's common record. Without that record nothing does.
namespace lorimel::AccountRecord {

Checked<StorageCommon> Find();

/// Adds the attribution, invitation and advertising ids.
void Describe(proto::CLogin& request);

void UpdateStorageAfterLogin(const proto::SLogin& reply);
void UpdateAfterBinding(const proto::SBindFacebook& reply);

} // namespace lorimel::AccountRecord
