/*
 * Lets code call into other modules through slots, which are functions that may not have been
 * filled. The calls go through CallSlot, which returns a default value for an empty slot and runs
 * a filled one inside Attempt, except for the two PlayCommontData accessors, which check their
 * slot and call it directly.
 */
#include "framework/shell/ModuleCaller.h"

#include "framework/util/Attempt.h"

#include <optional>

namespace lorimel {

namespace {

template <class Result, class... Params, class... Args>
Result CallSlot(const std::function<Result(Params...)>& slot, std::string_view warning, const Args&... args)
{
    // Result() is valid for void too, so slots that return nothing can share this path.
    return slot ? Attempt([&] { return slot(args...); }, warning, LogLevel::Warning) : Result();
}

} // namespace

void ModuleCaller::StartLevel(int level)
{
    CallSlot(startLevel, "ModuleCaller startLevel error:", level);
}

int ModuleCaller::GetLevel()
{
    constexpr int kNoLevel = -1;
    // The optional tells an empty slot from a real level 0. An empty getLevel converts to an empty
    // function, CallSlot then gives an empty optional, and the caller gets -1.
    return CallSlot(std::function<std::optional<int>()>{getLevel}, "ModuleCaller _getLevel error:").value_or(kNoLevel);
}

void ModuleCaller::HideLoading()
{
    CallSlot(hideLoading, "ModuleCaller HideLoading error:");
}

AssetRef<Sprite> ModuleCaller::GetMatchSprite(const std::string& bundleName, const std::string& spriteName)
{
    return CallSlot(getMatchSprite, "ModuleCaller _getMatchSprite error:", bundleName, spriteName);
}

void ModuleCaller::InitMatch()
{
    CallSlot(initMatch, "");
}

std::string ModuleCaller::GetPlayCommontDataDelegate(const std::string& dataName)
{
    return getPlayCommontDataDelegate ? getPlayCommontDataDelegate(dataName) : std::string{};
}

void ModuleCaller::SetPlayCommontDataDelegate(const std::string& dataName, const std::string& dataValue)
{
    if (setPlayCommontDataDelegate)
        setPlayCommontDataDelegate(dataName, dataValue);
}

} // namespace lorimel
