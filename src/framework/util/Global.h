#pragma once

#include "engine/object/SceneObject.h"

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace lorimel {

/// Short ways to the waiting overlay, the floating hint and the shape of the screen.
class Global {
public:
    /// Covers the screen with a spinner and blocks the back key, until hidden or for `timeout` seconds.
    static void ShowUIWaiting(float timeout);
    static void HideUIWaiting();
    static bool IsUIWaiting();

    /// Floats a line that is already in the player's language.
    static void ShowHint(const std::string& text);

    template <class... Args>
    static void LogError(std::string content, const Args&... args)
    {
        (content.append(fmt::format(", {}", args)), ...);
        WriteError(content);
    }

    static void OpenAppStore();

    /// The sprite and the text key of a corner tag, "prize" or "new"; empty for any other.
    static std::string GetSignResName(std::string_view typeStr);
    static std::string GetSignTxtKey(std::string_view typeStr);

    /// Replaces the text keys in all the labels of a tree by their texts.
    static void SetLocal(const Handle<SceneObject>& obj);

    static bool IsPadScreen();

    /// Shows the one of two children that suits the screen, hides the other, and gives the one shown.
    static Handle<SceneObject> GetParObjByPlatform(const Handle<SceneObject>& uiObj, std::string_view objNamePad,
                                                   std::string_view objName);

    /// Whether the screen has a notch.
    static bool IsQiLiuHai();

    /// Moves an object down, clear of a notch.
    static void FitIphoneXTransform(const Handle<SceneObject>& transform);

private:
    static void WriteError(const std::string& text);
};

} // namespace lorimel
