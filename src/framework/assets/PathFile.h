#pragma once

#include "engine/reflect/Describe.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace lorimel {

/// Where a file lives, and the download batch that brings it.
struct ResProp {
    LORIMEL_DESCRIBE(ResProp, void, BatchName, path)

    std::string BatchName;
    std::string path;
};

/// The table of "pathfile.json", by file name in lower case.
struct PathFile {
    /// Adds or replaces the rows of a JSON object, skipping nulls. Throws when the text is not such an object.
    void Populate(std::string_view json);
    /// The same from a file, read whole before anything changes: whether it was there and could be read. One that
    /// cannot be read is set aside.
    bool PopulateFrom(const std::filesystem::path& file, std::uintmax_t largest);

    /// Empty for a name without a row.
    std::string PathOf(std::string_view fileName) const;

    std::map<std::string, ResProp> DicPathFile;
    std::map<std::string, std::string> DicPathFileOther;
};

} // namespace lorimel
