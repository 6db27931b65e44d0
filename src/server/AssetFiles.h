/// The resource server: the files of one folder, whole or by range.
#pragma once

#include "server/HttpMessages.h"

#include <filesystem>
#include <string>

namespace lorimel::server {

/// Answers a GET or HEAD for the file `name` of `folder`. A name that leads outside the folder is not found.
Response ServeAssetFile(const std::filesystem::path& folder, const std::string& name, const Request& request);

} // namespace lorimel::server
