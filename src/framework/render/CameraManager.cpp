/*
 * Gives access to the main and UI cameras, and creates, destroys and redraws cameras on demand.
 */
#include "framework/render/CameraManager.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "framework/assets/SceneObjectFactory.h"
#include "ui/window/UIRoot.h"

namespace lorimel {

Handle<Camera> CameraManager::MainCamera()
{
    static Handle<Camera> mainCamera;
    // The lookup runs only while the cached handle tests false, so a camera that has gone is
    // looked for again on the next call.
    if (!mainCamera)
        mainCamera = Camera::Main();
    return mainCamera;
}

Handle<Camera> CameraManager::UICamera()
{
    return UIRoot::Instance().mUICamera;
}

Handle<Camera> CameraManager::CreateCamera(std::string name)
{
    const Handle<SceneObject> object = SceneObjectFactory::Create(true);
    object->SetName(std::move(name));
    return object->AddComponent<Camera>();
}

void CameraManager::DestroyCamera(const Handle<Camera>& camera)
{
    if (camera)
        SceneObjectFactory::Destroy(camera->OwnerHandle());
}

void CameraManager::ReRenderAll()
{
    for (const Handle<Camera>& camera : Camera::All())
        camera->Render();
    Graphics::Invalidate();
}

} // namespace lorimel
