#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lorimel {

/// The pairs of a link's query. Names ignore case and keep their first place and spelling; the values of a repeated
/// name are joined by commas.
class NameValueCollection {
public:
    struct Pair {
        std::string name;
        std::string value;

        bool operator==(const Pair&) const = default;
    };

    void Add(std::string_view name, std::string_view value);
    std::optional<std::string> Get(std::string_view name) const;

    std::size_t Count() const { return pairs_.size(); }
    auto begin() const { return pairs_.begin(); }
    auto end() const { return pairs_.end(); }

private:
    std::vector<Pair> pairs_;
};

} // namespace lorimel
