#include "engine/core/Json.h"

#include "engine/core/Immortal.h"
#include "engine/core/MemoryLedger.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

namespace lorimel {
namespace {

/// Builds the value as it is read. The library's objects keep their keys in order in a plain list, which finds a key
/// by walking it and copies every value when it grows: were each key looked up so as it arrived, an object of n keys
/// would take n² steps to read, and a peer's text of a few megabytes seconds. So an open object gathers its entries
/// apart, with an index of its keys once it has more than a few, and takes them all at once as it closes.
class OrderedBuilder {
public:
    // Copying and writing a value recurse, so outside text must not choose the depth of our stack.
    static constexpr std::size_t kMaxDepth = 200;

    explicit OrderedBuilder(RepeatedKeys repeated) : repeated_(repeated) {}

    Json Take() { return std::move(root_); }

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Add(value); }
    bool string(Json::string_t& value) { return Add(std::move(value)); }
    bool binary(Json::binary_t& value)
    {
        Json bytes(Json::value_t::binary);
        bytes.get_binary() = std::move(value);
        return Add(std::move(bytes));
    }

    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    /// A key given twice keeps its first place and takes the later value, as the library's own reader does.
    bool key(Json::string_t& name)
    {
        Level& level = open_.back();
        const std::optional<std::size_t> known = level.Find(name);
        if (known && repeated_ == RepeatedKeys::Refused)
            throw std::runtime_error("the key " + Json(name).dump() + " is given twice");
        if (known) {
            slot_ = &level.entries[*known].second;
            return true;
        }
        level.entries.emplace_back(std::move(name), nullptr);
        level.Index(level.entries.size() - 1);
        slot_ = &level.entries.back().second;
        return true;
    }

    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error)
    {
        throw error;
    }

private:
    struct Level {
        /// Below it, a key is found by walking the entries.
        static constexpr std::size_t kIndexedFrom = 8;

        std::optional<std::size_t> Find(const std::string& name) const
        {
            if (!keys.empty()) {
                const auto found = keys.find(name);
                return found == keys.end() ? std::nullopt : std::optional{found->second};
            }
            for (std::size_t index = 0; index < entries.size(); ++index) {
                if (entries[index].first == name)
                    return index;
            }
            return std::nullopt;
        }

        void Index(std::size_t added)
        {
            if (entries.size() < kIndexedFrom)
                return;
            if (keys.empty()) {
                for (std::size_t index = 0; index < entries.size(); ++index)
                    keys.emplace(entries[index].first, index);
            } else {
                keys.emplace(entries[added].first, added);
            }
        }

        Json* value;
        std::vector<std::pair<std::string, Json>> entries;
        std::unordered_map<std::string, std::size_t> keys;
    };

    /// Where the value goes: the root, the end of the open list, or the slot of the last key.
    Json* Place(Json value)
    {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Json& container = *open_.back().value;
        if (container.is_array()) {
            container.get_ref<Json::array_t&>().push_back(std::move(value));
            return &container.back();
        }
        *slot_ = std::move(value);
        return slot_;
    }

    bool Add(Json value)
    {
        Place(std::move(value));
        return true;
    }

    bool Open(Json container)
    {
        if (open_.size() >= kMaxDepth)
            throw std::runtime_error("JSON is nested too deeply");
        open_.push_back({Place(std::move(container)), {}, {}});
        return true;
    }

    bool Close()
    {
        Level& level = open_.back();
        if (level.value->is_object()) {
            Json::object_t& object = level.value->get_ref<Json::object_t&>();
            object.reserve(level.entries.size());
            for (auto& [name, value] : level.entries)
                object.emplace_back(std::move(name), std::move(value));
        }
        open_.pop_back();
        return true;
    }

    RepeatedKeys repeated_;
    Json root_;
    std::vector<Level> open_;
    Json* slot_ = nullptr;
};

Json Parse(std::string_view text, RepeatedKeys repeated)
{
    OrderedBuilder builder{repeated};
    constexpr bool kStrict = true;
    constexpr bool kAllowComments = true;
    Json::sax_parse(text, &builder, nlohmann::detail::input_format_t::json, kStrict, kAllowComments);
    return builder.Take();
}

/// Values parsed ahead, each until it is taken.
class Kept {
public:
    void Keep(std::string_view text, RepeatedKeys repeated, Json value)
    {
        constexpr std::size_t kMostBytes = std::size_t{1} << 20;
        const std::scoped_lock lock(mutex_);
        if (bytes_ + text.size() > kMostBytes)
            return;
        bytes_ += text.size();
        values_.push_back({std::string(text), repeated, std::move(value)});
        held_.Set(held_.Bytes() + text.size());
    }

    std::optional<Json> Take(std::string_view text, RepeatedKeys repeated)
    {
        const std::scoped_lock lock(mutex_);
        const auto found = std::ranges::find_if(
            values_, [&](const Value& value) { return value.repeated == repeated && value.text == text; });
        if (found == values_.end())
            return std::nullopt;
        Json taken = std::move(found->value);
        held_.Set(held_.Bytes() - found->text.size());
        values_.erase(found);
        return taken;
    }

private:
    struct Value {
        std::string text;
        RepeatedKeys repeated;
        Json value;
    };

    std::mutex mutex_;
    std::vector<Value> values_;
    /// Of all the texts kept, taken or not.
    std::size_t bytes_ = 0;
    /// The texts not yet taken, for the values parsed from them are of their order of size.
    MemoryLedger::Share held_{MemoryLedger::Owner::Documents};
};

} // namespace

Json ParseJson(std::string_view text, RepeatedKeys repeated)
{
    if (std::optional<Json> kept = Immortal<Kept>().Take(text, repeated))
        return std::move(*kept);
    return Parse(text, repeated);
}

void KeepParsedJson(std::string_view text, RepeatedKeys repeated)
{
    Json value;
    try {
        value = Parse(text, repeated);
    } catch (const std::exception&) {
        return;
    }
    Immortal<Kept>().Keep(text, repeated, std::move(value));
}

std::string ToText(const Json& json, int indent)
{
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

} // namespace lorimel
