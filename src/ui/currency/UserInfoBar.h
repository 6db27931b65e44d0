#pragma once

#include "ui/window/UIView.h"

namespace lorimel {

/// A plain bar of lives, coins and stars that refreshes itself every second. The template "ui/UserInfoBar" carries it.
class UserInfoBar final : public UIView {
public:
    void RefreshData();

private:
    void OnStart() override;
    void ShowEnergy();
};

} // namespace lorimel
