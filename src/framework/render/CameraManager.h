#pragma once

#include "engine/object/Handle.h"

#include <string>

namespace lorimel {

class Camera;

class CameraManager {
public:
    /// The home's camera. Once seen, it is found even while it is switched off.
    static Handle<Camera> MainCamera();
    static Handle<Camera> UICamera();

    /// On an object of its own, which survives scene loads.
    static Handle<Camera> CreateCamera(std::string name);
    static void DestroyCamera(const Handle<Camera>& camera);

    /// Has every running camera draw again, though nothing has moved.
    static void ReRenderAll();
};

} // namespace lorimel
