#include "engine/ui/graphics/PreparePictures.h"

#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/graphics/Image.h"

namespace lorimel {

void PreparePicturesOf(const SceneObject& root)
{
    for (const Handle<Image>& image : root.GetComponentsInChildren<Image>(Search::IncludeInactive)) {
        if (image->GetSprite())
            Graphics::Prepare(image->GetSprite()->GetTexture());
    }
    for (const Handle<SpriteRenderer>& renderer :
         root.GetComponentsInChildren<SpriteRenderer>(Search::IncludeInactive)) {
        if (renderer->GetSprite())
            Graphics::Prepare(renderer->GetSprite()->GetTexture());
    }
}

} // namespace lorimel
