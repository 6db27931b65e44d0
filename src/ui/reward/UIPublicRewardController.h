/// The window that presents a reward.
#pragma once

#include "ui/reward/FlyAnimationData.h"
#include "ui/window/UIWindowController.h"

#include <functional>
#include <vector>

namespace lorimel {

enum class RewardViewType { Normal, Better, Best };

// TODO(UIPublicRewardController): the window.
class UIPublicRewardController : public UIWindowController {
public:
    struct Data {
        RewardViewType viewType = RewardViewType::Normal;
        std::vector<FlyAnimationData> rewards;
        bool hideCurrencyFinish = false;
    };

    /// Calls back when the window is done.
    static void Show(Data data, std::function<void()> callback) {}
};

} // namespace lorimel
