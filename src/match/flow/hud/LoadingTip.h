#pragma once

#include "ui/window/UIView.h"

namespace lorimel {

/// The middle of a loading overlay: the picture of a power-up that grows in and shrinks out, over a line of text.
/// A figure in its sibling "Container" can act along.
class LoadingTip final : public UIView {
    LORIMEL_DESCRIBE(LoadingTip, Component, ShowLoading, HideLoading, SetRandomSprite, PlayAnim)

public:
    /// Without `isShow`, only the text.
    void ShowLoading(bool isShow);
    void HideLoading();
    void SetRandomSprite();
    void PlayAnim(const std::string& animName);

private:
    void OnCreate() override { SetVisible("LoadingText", false); }
};

} // namespace lorimel
