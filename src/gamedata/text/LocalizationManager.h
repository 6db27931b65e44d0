/// Turns text keys into the player's language. A text that begins with "&key." names a row of the text table; any
/// other text stands for itself. A key without a text shows as the bare key, so that the gap is seen.
#pragma once

#include "engine/core/Signal.h"
#include "engine/object/Asset.h"
#include "framework/singleton/BaseManager.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lorimel {

class TextAsset;

namespace Locale {
inline constexpr char ENGLISH[] = "en";
} // namespace Locale

class LocalizationManager final : public BaseManager<LocalizationManager> {
public:
    /// The table of texts that ships with the game.
    static constexpr const char* kPackagedTable = "Export/Configs/global_localization";

    /// Loads the texts: the copy that ships with the game, or else the downloaded table. When that is missing, the
    /// texts loaded before stay.
    void InitConfig(bool fromBackUp);
    static AssetRef<TextAsset> LoadText(std::string_view fileName, bool fromBackUp);

    const std::string& CurrentLocale() const { return currentLocale_; }
    /// False for the current locale and for one that is not supported.
    bool SetCurrentLocale(std::string_view locale);
    /// Raised when the locale has changed.
    Signal<>& OnLocalization() { return onLocalization_; }

    static bool IsKey(std::string_view text);
    std::string GetLocalizedString(std::string_view key) const;
    /// Fills "%s" placeholders in order, and "{0}", "{1}" by number. A plain text comes back as it is.
    std::string GetLocalizedStringWithFormats(std::string_view key, const std::vector<std::string>& values) const;
    std::string GetLocalizedStringWithFormat(std::string_view key, std::string content) const;

    /// Numbers the "%s" and "%S" placeholders: "{0}", "{1}" and so on.
    static std::string StringFormatTransformer(std::string_view origin);
    static std::string ReplaceFirst(std::string text, std::string_view search, std::string_view replace);

private:
    using Texts = std::map<std::string, std::string, std::less<>>;

    std::map<std::string, Texts> localeConfigs_;
    std::string currentLocale_ = Locale::ENGLISH;
    std::vector<std::string> supportedLocale_{Locale::ENGLISH};
    Signal<> onLocalization_;
};

} // namespace lorimel
