/*
 * Turns text keys into the player's words. `InitConfig` comes first: it loads the text table, from
 * the packaged folder or through the resource manager, and fills the map that look-ups read for
 * the current locale. A marked key is stripped and searched there, and values may then be put into
 * its text; text without the marker passes straight through.
 */
#include "gamedata/text/LocalizationManager.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Strings.h"
#include "gamedata/constants/PathManager.h"
#include "gamedata/tables/GeneralTables.h"
#include "sdk/core/TableManager.h"
#include "sdk/online/bundles/ResourcesManager.h"

#include <fmt/format.h>

namespace lorimel {

namespace {

constexpr char kTextTable[] = "global_localization";
constexpr char kPackagedFolder[] = "Export/Configs";
constexpr std::string_view kMarker = "&key";

/// Puts values in place of "{0}", "{1}"..., and one brace in place of two. A placeholder without a value stays, so
/// that a translator's slip shows on screen instead of stopping the window.
std::string FillPlaceholders(std::string_view text, const std::vector<std::string>& values)
{
    // With the single value "Ann", "{0} {{x}} {1}" becomes "Ann {x} {1}". Inserted values go
    // straight to the output and are not scanned again, so braces inside them stay.
    std::string filled;
    while (!text.empty()) {
        const std::size_t close = text.starts_with('{') ? text.find('}') : text.npos;
        const auto index = close == text.npos ? std::nullopt : ParseNumber<std::size_t>(text.substr(1, close - 1));
        if (index && *index < values.size()) {
            filled += values[*index];
            text.remove_prefix(close + 1);
        } else {
            filled += text.front();
            text.remove_prefix(text.starts_with("{{") || text.starts_with("}}") ? 2 : 1);
        }
    }
    return filled;
}

} // namespace

void LocalizationManager::InitConfig(bool fromBackUp)
{
    const AssetRef<TextAsset> table = LoadText(kTextTable, fromBackUp);
    // A missing or empty table leaves earlier texts in place; otherwise the whole map is replaced,
    // not merged.
    if (table && !table->Text().empty()) {
        Texts texts;
        for (TableGlobal_Localization& row : TableManager::DeSerialize<TableGlobal_Localization>(table->Text())) {
            // A row without text is left out, so its key falls back to its own name. Of rows with
            // the same key, the last one with text wins.
            if (!row.en.empty())
                texts[row.key] = std::move(row.en);
        }
        localeConfigs_[Locale::ENGLISH] = std::move(texts);
    }
    // Comes after the texts are stored, because a change of locale raises its event at once.
    SetCurrentLocale(Locale::ENGLISH);
}

AssetRef<TextAsset> LocalizationManager::LoadText(std::string_view fileName, bool fromBackUp)
{
    if (fromBackUp)
        return Resources::Load<TextAsset>(PathManager::Join(kPackagedFolder, fileName));
    return ResourcesManager::Instance().LoadResource<TextAsset>(
        PathManager::Join(PathManager::jsonConfigPath, fileName));
}

bool LocalizationManager::SetCurrentLocale(std::string_view locale)
{
    // The current locale or an unsupported one changes nothing and raises no event.
    if (locale == currentLocale_ || std::ranges::find(supportedLocale_, locale) == supportedLocale_.end())
        return false;
    currentLocale_ = locale;
    onLocalization_.Raise();
    return true;
}

bool LocalizationManager::IsKey(std::string_view text)
{
    return text.starts_with(kMarker);
}

std::string LocalizationManager::GetLocalizedString(std::string_view key) const
{
    if (!IsKey(key))
        return std::string{key};

    // The dot after the marker goes too, if the text is long enough to have one.
    key.remove_prefix(std::min(key.size(), kMarker.size() + 1));
    if (const auto texts = localeConfigs_.find(currentLocale_); texts != localeConfigs_.end()) {
        if (const auto text = texts->second.find(key); text != texts->second.end())
            return text->second;
    }
    // "&key.UI_OK" without an entry gives "UI_OK", so the marker is not shown.
    return std::string{key};
}

std::string LocalizationManager::GetLocalizedStringWithFormats(std::string_view key,
                                                               const std::vector<std::string>& values) const
{
    const std::string text = GetLocalizedString(key);
    // Plain text comes back equal to `key` and skips the filling, so its braces and "%s" stay as
    // written.
    return text == key ? text : FillPlaceholders(StringFormatTransformer(text), values);
}

std::string LocalizationManager::GetLocalizedStringWithFormat(std::string_view key, std::string content) const
{
    return GetLocalizedStringWithFormats(key, {std::move(content)});
}

std::string LocalizationManager::StringFormatTransformer(std::string_view origin)
{
    std::string text = ReplaceAll(origin, "%S", "%s");
    // "%s of %S" ends as "{0} of {1}", numbered in reading order. Each pass removes one "%s",
    // which ends the loop.
    for (int index = 0; text.find("%s") != std::string::npos; ++index)
        text = ReplaceFirst(std::move(text), "%s", fmt::format("{{{}}}", index));
    return text;
}

std::string LocalizationManager::ReplaceFirst(std::string text, std::string_view search, std::string_view replace)
{
    if (const std::size_t at = text.find(search); at != std::string::npos)
        text.replace(at, search.size(), replace);
    return text;
}

} // namespace lorimel
