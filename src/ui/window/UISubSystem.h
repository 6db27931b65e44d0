#pragma once

#include "framework/application/GlobalSystem.h"

namespace lorimel {

/// Starts the window manager, and shows the login window and the loading screens for the application's states.
// TODO(UISubSystem): all of it.
class UISubSystem final : public GlobalSystem<UISubSystem>, public IInitable {
public:
    void Init() override {}
    void Release() override {}

    void StartLoading1() {}
    void EndLoading1() {}
    void StartLoading2() {}
    void EndLoading2() {}
    void ShowLogin() {}
    void HideLogin() {}
};

} // namespace lorimel
