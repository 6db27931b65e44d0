#pragma once

#include "debug/gui/ToolWindow.h"
#include "engine/core/Color.h"
#include "engine/render/lighting/Light.h"

#include <array>

namespace lorimel {

/// Sliders for the colour and the intensity of one light. Closing the window removes the tuner, and leaves the light
/// as it was tuned.
class LightSettings final : public Component {
    LORIMEL_DESCRIBE(LightSettings, Component, light1)

public:
    /// Puts a tuner on the sun of the room in view, if there is one.
    static void OpenOnTheSun();

    Handle<Light> light1;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { window_.Close(); }

    void Draw();
    void ReadLight();
    void UpdateLight();

    /// Red, green, blue and intensity.
    std::array<float, 4> colorValue_{};
    Color oldColor_{1, 0.9f, 0.2f, 1};
    float oldIntensity_ = 0.63f;
    bool started_ = false;
    ToolWindow window_{"Light", {680, 90}, {430, 350}, [this] { Draw(); }};
};

} // namespace lorimel
