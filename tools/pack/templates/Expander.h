#pragma once

#include "engine/core/Json.h"
#include "pack/NameIndex.h"
#include "pack/Problems.h"
#include "pack/SourceTree.h"

namespace lorimel::pack {

/// Turns the authors' shorthand (parameters, repeats, includes, overrides and styles) into plain nodes.
/// Once made it may be used from many threads.
class Expander {
public:
    /// Reads every given file, and takes those that end in ".styles.json" as styles.
    Expander(const std::vector<const SourceFile*>& files, Problems& problems);

    /// The assets that a file makes, by name: none for a part or a style sheet, several for an array or a repeat.
    std::vector<std::pair<std::string, Json>> Expand(const SourceFile& file) const;

private:
    struct Source {
        std::string file;
        Json json;
    };

    /// Where the expansion stands, for error messages and to catch a file that includes itself.
    struct Site {
        [[noreturn]] void Fail(const std::string& reason) const;

        std::string file;
        std::string node;
        int depth = 0;
    };

    void Read(const SourceFile& file);
    void Apply(const Json& node, Json& target, const Site& site) const;
    void ApplyInclude(const Json& node, Json& target, const Site& site) const;
    void ApplyStyle(const Json& name, Json& target, const Site& site) const;
    void ApplyOverrides(const Json& overrides, Json& target, const Site& site) const;
    void AddChildren(const Json& children, Json& target, const Site& site) const;

    std::map<std::string, Source> sources_;
    std::map<std::string, Source> styles_;
    NameIndex<Source> includes_;
};

} // namespace lorimel::pack
