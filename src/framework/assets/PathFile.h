#pragma once

#include "engine/reflect/Describe.h"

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

    /// Empty for a name without a row.
    std::string PathOf(std::string_view fileName) const;

    std::map<std::string, ResProp> DicPathFile;
    std::map<std::string, std::string> DicPathFileOther;
};

} // namespace lorimel
