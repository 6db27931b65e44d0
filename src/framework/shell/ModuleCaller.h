#pragma once

#include "engine/object/Asset.h"

#include <functional>
#include <string>
#include <typeinfo>

namespace lorimel {

class Sprite;

/// Slots through which a home side can call a match module that it does not know. An empty slot does nothing, and only
/// the two play-data calls let an exception out.
class ModuleCaller {
public:
    using GetDataDelegate = std::function<std::string(const std::string& dataName)>;
    using SetDataDelegate = std::function<void(const std::string& dataName, const std::string& dataValue)>;

    static void StartLevel(int level);

    /// -1 when there is no answer.
    static int GetLevel();
    static void HideLoading();
    static AssetRef<Sprite> GetMatchSprite(const std::string& bundleName, const std::string& spriteName);
    static void InitMatch();
    static std::string GetPlayCommontDataDelegate(const std::string& dataName);
    static void SetPlayCommontDataDelegate(const std::string& dataName, const std::string& dataValue);

    // The GameController fills these four.
    static inline std::function<const std::type_info&()> GetMatchStorageBase;
    static inline std::function<void()> ShowGameStartPanel;
    static inline std::function<void(int level)> startLevel;
    static inline std::function<int()> getLevel;

    static inline std::function<void()> hideLoading;
    static inline std::function<AssetRef<Sprite>(const std::string&, const std::string&)> getMatchSprite;
    static inline std::function<void()> initMatch;
    static inline GetDataDelegate getPlayCommontDataDelegate;
    static inline SetDataDelegate setPlayCommontDataDelegate;
};

} // namespace lorimel
