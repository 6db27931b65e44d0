/// The resource server: the files of one folder, whole or by range.
#pragma once

#include <filesystem>
#include <string>

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace lorimel::server {

/// Answers a GET or HEAD for the file `name` of `folder`. A name that leads outside the folder is not found.
void ServeAssetFile(const std::filesystem::path& folder, const std::string& name, const httplib::Request& request,
                    httplib::Response& response);

} // namespace lorimel::server
