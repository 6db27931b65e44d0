#pragma once

#include "engine/core/JsonFwd.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lorimel::pack {

/// Where the assets of a source folder go; read from the `.folder.json` files above it.
struct Placement {
    /// The run-time folder, which is also the bundle.
    std::string path;
    std::string group = "UI";
    /// Outside the bundles, among the resources that are there from the first frame.
    bool packaged = false;
    /// Pixels per SVG unit.
    float scale = 2;
    /// Its drawings of fewer pixels share pages with the others, which are then kept whole on the device.
    bool sharesPages = false;
};

struct SourceFile {
    std::string Read() const;
    /// Allows comments, and refuses a key that an object has twice.
    Json ReadJson() const;

    /// "templates/shop/Cell.clip.json" has the stem "Cell" and the suffix ".clip.json".
    std::string Stem() const;
    std::string Suffix() const;

    /// The path under which an asset of this file is loaded.
    std::string PathOf(std::string_view assetName) const;

    std::filesystem::path location;
    /// Relative to the content folder.
    std::string name;
    Placement placement;
};

/// The files of the content folder, in the order of their names.
class SourceTree {
public:
    /// Throws ContentError for a broken `.folder.json`.
    explicit SourceTree(const std::filesystem::path& root);

    /// The files under a folder ("art/"; "" for all) whose names end as given.
    std::vector<const SourceFile*> Find(std::string_view folder, std::string_view ending) const;

private:
    void Scan(const std::filesystem::path& folder, const std::string& name, Placement placement);

    std::vector<SourceFile> files_;
};

} // namespace lorimel::pack
