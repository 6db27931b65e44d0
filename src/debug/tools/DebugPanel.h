#pragma once

#include "framework/singleton/SceneSingleton.h"

namespace lorimel {

class LabelBase;

/// Shows the frame rate in development builds.
class DebugPanel final : public SceneSingleton<DebugPanel> {
    LORIMEL_DESCRIBE(DebugPanel, Component, m_UpdateShowDeltaTime)

    void OnStart() override;
    void OnUpdate() override;

    Handle<LabelBase> FPSText;
    float m_UpdateShowDeltaTime = 0.5f;
    double m_LastUpdateShowTime = 0;
    int m_FrameUpdate = 0;
};

} // namespace lorimel
