/*
 * Settles whether a camera or the surrounding canvas draws an effect, and supplies the paint,
 * clock and matrix that the effect is drawn with.
 */
#include "engine/particles/EffectRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"

#include <glm/gtc/matrix_transform.hpp>

namespace lorimel {

bool EffectRenderer::IsSeenBy(const Camera& camera) const
{
    return Renderer::IsSeenBy(camera) && !DrawsWithCanvas();
}

bool EffectRenderer::DrawsWithCanvas() const
{
    return SortingOrder() == 0 && IsInCanvas();
}

void EffectRenderer::DrawFaded(DrawList& list, float alpha)
{
    // Nothing reaches DrawEffect unless the product of both alphas is above zero.
    if (alpha * alpha_ <= 0)
        return;
    list.SetTransform(Mat4{1});
    DrawEffect(list, alpha * alpha_);
}

Paint EffectRenderer::PaintWith(const AssetRef<Sprite>& sprite) const
{
    Paint paint = PaintOf();
    if (sprite)
        paint.texture = sprite->GetTexture().Get();
    if (additive_)
        paint.blend = Blend::Additive;
    return paint;
}

double EffectRenderer::Now() const
{
    return unscaled_ ? Time::UnscaledNow() : Time::Now();
}

Mat4 EffectRenderer::EffectToWorld() const
{
    return glm::scale(Owner().LocalToWorld(), Vec3{IsInCanvas() ? Sprite::kDefaultPixelsPerUnit : 1});
}

bool EffectRenderer::IsInCanvas() const
{
    // The stored revision starts out empty, so the first call always searches; later calls search
    // again only after the tree has changed.
    if (inCanvasAt_ != SceneObject::TreeRevision()) {
        inCanvas_ = Owner().HasComponentInParent<Canvas>();
        inCanvasAt_ = SceneObject::TreeRevision();
    }
    return inCanvas_;
}

} // namespace lorimel
