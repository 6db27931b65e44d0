#pragma once

#include "ui/window/UIView.h"

namespace lorimel {

class Image;

/// The parts of the template "ui/CurrencyBar": a counter each for lives, coins and stars.
class UICurrencyGroup : public UIView {
public:
    Handle<Image> EnergyIcon() const;
    Handle<Image> CoinIcon() const;
    Handle<Image> StarIcon() const;

    /// The objects of the icons: where rewards fly to.
    Handle<SceneObject> HeartButton() const { return Child("EnergyButton/BackgroundImage/IconImage"); }
    Handle<SceneObject> CoinButton() const { return Child("CoinButton/BackgroundImage/IconImage"); }
    Handle<SceneObject> StarButton() const { return Child("StarButton/BackgroundImage/IconImage"); }

    Handle<LabelBase> EnergyText() const { return LabelAt("EnergyButton/BackgroundImage/IconImage/QuantityText"); }
    Handle<LabelBase> CountDownText() const { return LabelAt("EnergyButton/BackgroundImage/TimerText"); }
    Handle<LabelBase> CoinText() const { return LabelAt("CoinButton/BackgroundImage/QuantityText"); }
    Handle<LabelBase> StarText() const { return LabelAt("StarButton/BackgroundImage/QuantityText"); }

protected:
    virtual void Initialize();
    virtual void EnergyButtonClicked() {}
    virtual void CoinButtonClicked() {}
    virtual void StarButtonClicked() {}

private:
    void OnCreate() final { Initialize(); }
};

} // namespace lorimel
