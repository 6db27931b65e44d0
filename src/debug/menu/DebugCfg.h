#pragma once

#include <functional>
#include <string>

namespace lorimel {

/// One entry of the command menu.
struct DebugCfg {
    /// Takes the texts of the menu's two fields.
    using Command = std::function<void(const std::string& first, const std::string& second)>;

    std::string TitleStr;
    /// Empty for an entry that does nothing.
    Command ClickCallBack;
};

} // namespace lorimel
