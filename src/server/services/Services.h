/// The server's features, a file each. A `Serve...` function makes the feature's tables and adds its handlers.
#pragma once

#include "server/Api.h"

#include <vector>

namespace lorimel::server {

void ServeAccounts(Api& api);
void ServeActivities(Api& api);
void ServeAnalytics(Api& api);
void ServeConfiguration(Api& api);
void ServeMail(Api& api);
void ServePayments(Api& api);
void ServeProfiles(Api& api);
void ServeSupport(Api& api);

// What an operator does, and no client can.
void StoreMail(Call& call, const proto::Mail& mail);
void StorePlayerProperty(Call& call, std::int64_t player, const std::string& name, const std::string& value);
std::vector<std::string> StoredAnalytics(Call& call);

} // namespace lorimel::server
