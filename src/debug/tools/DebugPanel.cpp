/*
 * Averages the frame rate over windows of at least m_UpdateShowDeltaTime seconds and writes it to
 * a label that is active only in development builds.
 */
#include "debug/tools/DebugPanel.h"

#include "engine/host/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/graphics/LabelBase.h"

namespace lorimel {

void DebugPanel::OnStart()
{
    FPSText = Owner().Require<LabelBase>("TextFPS");
    FPSText->Owner().SetActive(Application::IsDevelopment());
}

void DebugPanel::OnUpdate()
{
    if (!Application::IsDevelopment())
        return;

    ++m_FrameUpdate;
    const double now = Time::RealNow();
    const double elapsed = now - m_LastUpdateShowTime;
    if (elapsed < m_UpdateShowDeltaTime)
        return;
    // Divides by the measured length of the window, which may exceed the set one: 33 frames in
    // 0.55 s show 60.
    FPSText->SetText(std::to_string(RoundToInt(m_FrameUpdate / elapsed)));
    m_FrameUpdate = 0;
    m_LastUpdateShowTime = now;
}

} // namespace lorimel
