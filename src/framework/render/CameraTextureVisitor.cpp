/*
 * Blits the camera's picture to RT when a copy was requested, and to the destination in either
 * case.
 */
#include "framework/render/CameraTextureVisitor.h"

#include "engine/render/Graphics.h"
#include "sdk/core/DebugUtil.h"

namespace lorimel {

void CameraTextureVisitor::OnRenderImage(RenderTexture& source, RenderTexture& destination)
{
    // The request is read first, so it is used up even when RT is empty.
    if (CopyRTOnce() && RT) {
        Graphics::Blit(source, *RT);
        DebugUtil::Log("Camera[{}]:Blit a render texture", Owner().Name());
    }
    Graphics::Blit(source, destination);
}

} // namespace lorimel
