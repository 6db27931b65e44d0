/*
 * Walks a tree for the textures behind its images and sprite renderers, and hands them to Graphics
 * to be made ready or let go. Both functions share one walk, so they cover the same set.
 */
#include "engine/ui/graphics/PreparePictures.h"

#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/graphics/Image.h"

namespace lorimel {

namespace {

/// Every picture that the tree's images and sprites show, inactive ones too.
template <class Take>
void ForEachPictureOf(const SceneObject& root, Take take)
{
    for (const Handle<Image>& image : root.GetComponentsInChildren<Image>(Search::IncludeInactive)) {
        // A component without a sprite has no picture to offer.
        if (image->GetSprite())
            take(image->GetSprite()->GetTexture());
    }
    for (const Handle<SpriteRenderer>& renderer :
         root.GetComponentsInChildren<SpriteRenderer>(Search::IncludeInactive)) {
        if (renderer->GetSprite())
            take(renderer->GetSprite()->GetTexture());
    }
}

} // namespace

void PreparePicturesOf(const SceneObject& root)
{
    ForEachPictureOf(root, Graphics::Prepare);
}

void LetGoOfPicturesOf(const SceneObject& root)
{
    // Gathered into one list and handed over whole, so the tree is not needed afterwards. A
    // texture that several components share appears once for each.
    std::vector<AssetRef<Texture>> pictures;
    ForEachPictureOf(root, [&pictures](const AssetRef<Texture>& texture) { pictures.push_back(texture); });
    Graphics::LetGoAfterNextFrame(std::move(pictures));
}

} // namespace lorimel
