/// The system's sheet for passing a file to another app.
///
/// The desktop passes it to nobody: it saves a copy under "Shared" in the data folder, where the player can pick it up.
#pragma once

#include <filesystem>
#include <string>

namespace lorimel {

struct ShareRequest {
    std::filesystem::path file;
    std::string title;
    std::string subject;
    std::string text;
};

namespace ShareSheet {

/// Gives the path of the copy. Throws when it cannot be made.
std::filesystem::path Show(const ShareRequest& request);

} // namespace ShareSheet

} // namespace lorimel
