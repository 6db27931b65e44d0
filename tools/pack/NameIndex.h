#pragma once

#include "engine/assets/AssetPath.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace lorimel::pack {

/// Finds things by their whole path, or by any tail of it that only one of them has. Case does not matter.
template <class T>
class NameIndex {
public:
    void Add(const std::string& path, const T& value)
    {
        byName_.emplace(AssetPath::Key(AssetPath::Name(path)), Entry{AssetPath::Key(path), path, &value});
    }

    /// Null when nothing has the name; throws when several have.
    const T* Find(const std::string& name) const
    {
        const std::string key = AssetPath::Key(name);
        std::vector<const Entry*> matches;
        for (auto [at, end] = byName_.equal_range(std::string(AssetPath::Name(key))); at != end; ++at) {
            if (at->second.key == key)
                return at->second.value;
            if (at->second.key.ends_with("/" + key))
                matches.push_back(&at->second);
        }
        if (matches.size() > 1) {
            // Named in path order, so that the message is the same whatever order the folders were listed in.
            std::ranges::sort(matches, {}, &Entry::path);
            throw std::runtime_error("\"" + name + "\" may be " + matches[0]->path + " or " + matches[1]->path +
                                     "; write more of its path");
        }
        return matches.empty() ? nullptr : matches.front()->value;
    }

private:
    struct Entry {
        std::string key;
        std::string path;
        const T* value;
    };

    std::multimap<std::string, Entry> byName_;
};

} // namespace lorimel::pack
