#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/render/effects/ImageEffect.h"

namespace lorimel {

/// Copies one frame of its camera's picture on request, and passes the picture on unchanged.
class CameraTextureVisitor final : public ImageEffect {
public:
    /// Reading a request takes it back.
    bool CopyRTOnce() { return std::exchange(copyRTOnce_, false); }
    void SetCopyRTOnce(bool copy) { copyRTOnce_ = copy; }

    bool WantsImage() const override { return copyRTOnce_; }
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override;

    /// Where the copy goes.
    AssetRef<RenderTexture> RT;

private:
    bool copyRTOnce_ = false;
};

} // namespace lorimel
