/*
 * Sets up the engine's share of the frame loop's input phase, then has each subsystem register
 * itself, once per process.
 */
#include "engine/host/RegisterEngine.h"

#include "engine/animation/RegisterAnimation.h"
#include "engine/assets/Resources.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/core/FrameLoop.h"
#include "engine/input/Input.h"
#include "engine/particles/RegisterParticles.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/render/Overlay.h"
#include "engine/render/RegisterRender.h"
#include "engine/ui/RegisterCanvas.h"

namespace lorimel {

void RegisterEngine()
{
    // Without this flag a second `Engine` in the same process would add the input systems again.
    // It is raised before the work starts, so later calls return at once.
    static bool registered = false;
    if (std::exchange(registered, true))
        return;

    // First, so that every other system of the input phase sees this frame's input.
    FrameLoop::On(FramePhase::Input, Input::BeginFrame);
    // Looked up anew each frame, so an overlay may come or go after registration.
    FrameLoop::On(FramePhase::Input, [] {
        if (Overlay* overlay = Overlay::Current())
            overlay->Update();
    });
    RegisterClasses<BoxCollider, BoxCollider2D>();
    RegisterRender();
    RegisterAssets();
    RegisterAnimation();
    RegisterAudio();
    RegisterParticles();
    RegisterCanvas();
}

} // namespace lorimel
