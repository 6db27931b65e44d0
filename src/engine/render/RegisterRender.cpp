/*
 * Hands the rendering components to the class registry in a single call. The list names each class
 * itself, so the shared base `Renderer` is not registered by it.
 */
#include "engine/render/RegisterRender.h"

#include "engine/reflect/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/effects/PostProcessLayer.h"
#include "engine/render/lighting/Light.h"

namespace lorimel {

void RegisterRender()
{
    RegisterClasses<Camera, Light, MeshFilter, MeshRenderer, PostProcessLayer, PostProcessVolume, SpriteMask,
                    SpriteRenderer>();
}

} // namespace lorimel
