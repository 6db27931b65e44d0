#pragma once

#include "engine/ui/graphics/LabelBase.h"

#include <map>

namespace lorimel {

/// Text with tags for colour, size, boldness and inline pictures (see ParseMarkup).
class RichLabel final : public LabelBase {
    LORIMEL_DESCRIBE(RichLabel, LabelBase, sprites_)

public:
    /// Makes a picture available as <sprite=name>.
    void SetSprite(const std::string& name, AssetRef<Sprite> sprite)
    {
        sprites_[name] = std::move(sprite);
        MarkTextChanged();
    }

private:
    bool ReadsMarkup() const override { return true; }

    AssetRef<Sprite> FindSprite(const std::string& name) const override
    {
        const auto found = sprites_.find(name);
        return found == sprites_.end() ? nullptr : found->second;
    }

    std::map<std::string, AssetRef<Sprite>> sprites_;
};

} // namespace lorimel
