#pragma once

#include "engine/object/Asset.h"

namespace lorimel {

inline constexpr const char* kTextKind = "text";

/// A text that ships with the game: a table, a level, a settings record.
class TextAsset final : public Asset {
public:
    explicit TextAsset(std::string text) : text_(std::move(text)) {}

    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

} // namespace lorimel
