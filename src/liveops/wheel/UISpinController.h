#pragma once

#include "engine/routine/Routine.h"
#include "ui/window/UIWindow.h"

namespace lorimel {

class Animator;
class BoundChildren;
class PublicTitleBar;
struct ItemData;
struct TableWheel_Expend;

/// The window of the prize wheel. It can neither spin nor close until the last spin has been settled.
class UISpinController final : public UIWindow {
public:
    /// What it binds by path, for the content check.
    static const BoundChildren kBoundChildren;

    /// The daily check: on a new day the prices start over, and the wheel offers itself to those who know it.
    static void InitSpinData();
    static void Show();

    bool OnBack() override;

private:
    void PrivateAwake() override;
    void OnOpenWindow(const IntentData& objs) override;
    void OnClose();
    static void RefreshHomeCurrency();

    void InitSpinSpell() const;
    void InitGift();
    void RefreshCost() const;
    void RefreshGiftProgress() const;
    void CheckResetSpinProgress() const;
    /// A box stands still until the count reaches it, or the count starts over.
    void StillGifts() const;
    Handle<Animator> GiftAnimator(int index) const;
    /// Gives the length of the clip.
    float PlayGift(int index, std::string_view state) const;

    void OnSpinButtonClick();
    void ConsumeCost(const TableWheel_Expend& spinCost) const;
    void Spin(bool isFree);
    void PresentPrize();
    void Present(const std::vector<ItemData>& goods, std::function<void()> claimed, std::function<void()> landed);
    Routine CheckSpinProgressReward();
    void FinishSpin();

    Handle<PublicTitleBar> currencyGroup_;
    bool animating_ = false;
};

} // namespace lorimel
