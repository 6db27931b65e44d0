#pragma once

#include "engine/object/SceneObject.h"

namespace lorimel {

/// Rules for the shape of the screen. An aspect here is the height divided by the width.
class ScreenFitUtils {
public:
    /// The design canvas, held upright.
    static constexpr float CanvasW = 750;
    static constexpr float CanvasH = 1334;
    static constexpr float Ratio_4_3 = 1.3333f;
    static constexpr float Ratio_16_10 = 1.61f;

    static bool isPadSize();

    /// Has the canvas's scaler match the height on a pad, and else the width.
    static void AdjustScreenWidthAndHeight(const Handle<SceneObject>& canvasTrans);
    static void ResetCanvasScale(const Handle<SceneObject>& canvasTransform, float defaultValue);

    /// Lifts the main camera's viewport on a screen that is taller than 4:3.
    static void autoSizeCamera();

    /// Of the goals in the pop-up that opens a level.
    static float GetScale() { return 1.3122189f; }
    static float GetGuideScale();
};

} // namespace lorimel
