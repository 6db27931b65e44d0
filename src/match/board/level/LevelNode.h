#pragma once

#include "engine/core/Json.h"
#include "engine/reflect/Describe.h"
#include "match/board/kit/FormatError.h"

namespace lorimel {

/// A value of a level file, read leniently: what is absent, null or of the wrong kind is 0 or empty, and numbers may
/// be written as texts. The JSON must outlive it.
class LevelNode {
public:
    /// Throws FormatError.
    static Json Parse(std::string_view text);

    LevelNode() = default;
    explicit LevelNode(const Json& json) : json_(json.is_null() ? nullptr : &json) {}

    explicit operator bool() const { return json_ != nullptr; }
    LevelNode operator[](const char* key) const;
    bool IsList() const { return json_ && json_->is_array(); }

    /// Cut off towards zero.
    int Int() const;
    /// A number past the range of a float is 0, as one of the wrong kind is.
    float Float() const;
    bool Bool() const;
    std::string Text() const;

    /// These three throw FormatError when the value is not one.
    int WholeNumber() const;
    std::vector<int> NumbersInText() const;

    template <NamedEnum Enum>
    Enum As() const
    {
        const std::optional<Enum> named = ParseEnum<Enum>(Text());
        return named ? *named : static_cast<Enum>(WholeNumber());
    }

    template <class Reader>
    auto List(Reader read) const
    {
        std::vector<std::invoke_result_t<Reader, LevelNode>> items;
        if (IsList()) {
            for (const Json& item : *json_)
                items.push_back(read(LevelNode{item}));
        }
        return items;
    }

private:
    double Number() const;

    const Json* json_ = nullptr;
};

} // namespace lorimel
