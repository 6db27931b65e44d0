/*
 * Derives layout choices from the screen's height divided by its width. The ratio is worked out
 * afresh at each call and nothing is stored, so callers apply the result again if the screen
 * changes.
 */
#include "ui/widgets/ScreenFitUtils.h"

#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/window/UIRoot.h"

namespace lorimel {

namespace {

float Aspect()
{
    return Screen::Size().y / Screen::Size().x;
}

} // namespace

bool ScreenFitUtils::isPadSize()
{
    // A 1536 x 2048 screen gives 1.33 and counts as a pad; 1080 x 1920 gives 1.78 and does not. An
    // exact 16:10 gives 1.6, still below the limit.
    return Aspect() < Ratio_16_10;
}

void ScreenFitUtils::AdjustScreenWidthAndHeight(const Handle<SceneObject>& canvasTrans)
{
    ResetCanvasScale(canvasTrans, isPadSize() ? 1 : 0);
}

void ScreenFitUtils::ResetCanvasScale(const Handle<SceneObject>& canvasTransform, float defaultValue)
{
    if (const Handle<CanvasScaler> scaler = canvasTransform->GetComponent<CanvasScaler>())
        scaler->SetMatchWidthOrHeight(defaultValue);
}

void ScreenFitUtils::autoSizeCamera()
{
    // At 750 x 1334 the lower edge is (1.7787 - 1.3333) / 1.7787, about 0.25 of the height.
    if (Aspect() > Ratio_4_3)
        Camera::Main()->SetViewport({0, (Aspect() - Ratio_4_3) / Aspect(), 1, 1});
}

float ScreenFitUtils::GetGuideScale()
{
    constexpr float kTallAspect = 1.8f;
    constexpr float kUsualScale = 0.75f;
    if (Aspect() <= kTallAspect)
        return kUsualScale;
    // Canvas units for one pixel: 750 units over 1125 pixels give 0.667. The smaller axis decides.
    const Vec2 unitsPerPixel = UIRoot::Instance().CanvasSize() / Screen::Size();
    return std::min(unitsPerPixel.x, unitsPerPixel.y);
}

} // namespace lorimel
