#pragma once

#include "ui/reward/AddGoodData.h"
#include "ui/window/PopWindow.h"

namespace lorimel {

/// What the two lives windows share: the clock, and the refill for coins. They close by themselves once the lives are
/// full. Their first intent datum is an optional RewardCallback, which hears one of the two answers.
class LivesWindow : public PopWindow {
public:
    static constexpr int kGotLives = 0;
    static constexpr int kNoLives = 1;

    bool OnBack() override;

protected:
    void Initialize() override;
    void Show(const IntentData& objs) override;

    /// Once a second.
    virtual void ShowLives(int lives, bool infinite) = 0;
    virtual void OpenShop() = 0;

    /// Takes the price and closes the window. False, and nothing taken, when the coins are short or the lives full.
    bool PayForRefill();
    /// Through the reward window, which credits the lives and answers the opener.
    void GrantRefill() const;
    void GrantLives(int count, AubrellPos pos) const;

    void ButtonCloseClick();
    void Answer(int result) const;

    int price_ = 0;

private:
    void PassOneSecond();
    /// While the lives are endless, the board gives up the row of buttons and keeps its middle where it was, and the
    /// clock, without its heading, comes level with the heart.
    void FitEndless(bool endless);

    RewardCallback callback_;
    bool fitsEndless_ = false;
};

} // namespace lorimel
