#pragma once

#include "engine/object/Asset.h"
#include "engine/object/SceneObject.h"

namespace lorimel {

class Image;
class Sprite;
enum class GoodId;

/// Pictures and amounts as all windows show them. Without an image, SetImage does nothing.
class UIUtils {
public:
    /// An empty name clears the sprite; one that no resource has leaves it as it is.
    static void SetImage(const Handle<Image>& img, std::string_view name);
    static void SetImage(const Handle<SceneObject>& go, std::string_view name);
    static void SetImage(const Handle<Image>& img, const AssetRef<Sprite>& sprite);

    /// "1,234,567".
    static std::string FormatNumber(std::int64_t number);

    /// "x200" or "x1,500", or "1H" for a time of infinite lives.
    static std::string FormatReward(GoodId goods, int amount);
};

} // namespace lorimel
