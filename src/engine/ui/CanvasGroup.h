#pragma once

#include "engine/object/Component.h"
#include "engine/ui/Appearance.h"

namespace lorimel {

/// Fades a whole tree, switches its controls off, or lets taps pass through it. Groups inside groups add up.
class CanvasGroup final : public Component, public IAppearanceModifier {
    LORIMEL_DESCRIBE(CanvasGroup, Component, alpha_, interactable_, blocksRaycasts_)

public:
    /// A tree faded to nothing still takes taps.
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

    void Modify(Appearance& appearance) const override { appearance.alpha *= Clamp01(alpha_); }

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

} // namespace lorimel
