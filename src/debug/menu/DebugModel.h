#pragma once

#include "debug/menu/DebugCfg.h"
#include "sdk/core/Manager.h"

namespace lorimel {

/// What the command menu offers, and the folder of test tables.
class DebugModel final : public Manager<DebugModel> {
public:
    /// Switched from the menu, and read by nothing else.
    static inline bool openDebug = false;

    /// A new list at every call, so that the labels of switches are up to date.
    std::vector<DebugCfg> GetCfg() const;

    void CloseUI() const;
    void ShowTextConfigPanel() const;

    /// Extracts the downloaded tables into the test folder, unless that exists. False when there is no folder after it.
    bool CheckTestConfigDir() const;
    void DeleteTestConfigDir() const;
};

} // namespace lorimel
