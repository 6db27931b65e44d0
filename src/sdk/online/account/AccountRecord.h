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
/// Gives the save the account of the stored login, which the server said when it was made: a save that names another,
/// as one of another player's copied here, would show and send that one's number while the server serves this one.
/// Text that is no account number changes nothing.
void KeepPlayerOfLogin(std::string_view player);
void UpdateAfterBinding(const proto::SBindFacebook& reply);

} // namespace lorimel::AccountRecord
