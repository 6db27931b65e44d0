/*
 * Keeps the list of enabled canvases, finds the camera for each, and makes a root canvas fill its
 * camera's view. Questions of camera and scale go to the outermost canvas, reached by walking up
 * the parents. FitToCamera takes the size from WorldCamera and ScaleFactor, then the placing from
 * the camera's object. IsSeenBy settles which canvases draw by themselves, and Draw leaves the
 * painting to CanvasPainter.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiComponent.h"

namespace lorimel {

namespace {

struct RunningCanvases : std::vector<Canvas*> {};

Handle<Camera> FrontCameraSeeing(int layer)
{
    Camera* front = nullptr;
    for (Camera* camera : Camera::Running()) {
        // Of two cameras with equal depth the later in the list wins, because of the >=.
        if (!camera->TargetTexture() && camera->CullingMask().Contains(layer) &&
            (!front || camera->Depth() >= front->Depth()))
            front = camera;
    }
    return front;
}

Vec2 PixelSizeOf(const Handle<Camera>& camera)
{
    return camera ? Vec2(camera->PixelWidth(), camera->PixelHeight()) : Screen::Size();
}

float ViewHeightAt(const Camera& camera, float distance)
{
    // Both branches give half the height, hence the 2. In perspective, 60 degrees at distance 100
    // gives about 115 units.
    return 2 * (camera.IsOrthographic() ? camera.OrthographicSize()
                                        : distance * std::tan(glm::radians(camera.FieldOfView()) / 2));
}

} // namespace

const std::vector<Canvas*>& Canvas::All()
{
    return Immortal<RunningCanvases>();
}

bool Canvas::ContinuesInto(const SceneObject& child)
{
    if (!child.ActiveSelf())
        return false;
    // Asked of every object of every canvas in every frame: it looks at the components without making a handle.
    for (const Component* component : child.ComponentView()) {
        // The first canvas on the child decides. A disabled one also ends the walk, so the canvas
        // around it leaves out that whole tree.
        if (const auto* own = dynamic_cast<const Canvas*>(component))
            return own->Enabled() && !own->overrideSorting_;
    }
    return true;
}

const Canvas* Canvas::Outer() const
{
    const Handle<SceneObject> parent = Owner().Parent();
    return parent ? parent->GetComponentInParent<Canvas>().Get() : nullptr;
}

const Canvas& Canvas::Root() const
{
    const Canvas* outer = Outer();
    return outer ? outer->Root() : *this;
}

RectTransform& Canvas::GetRectTransform() const
{
    return RectTransform::Of(Owner());
}

bool Canvas::IsMeantAsRoot() const
{
    return worldSpace_ || camera_ || GetComponent<CanvasScaler>();
}

Handle<Camera> Canvas::WorldCamera() const
{
    const Canvas& root = Root();
    // Only the root's camera_ counts here; one set on a nested canvas has no say.
    return root.camera_ ? root.camera_ : FrontCameraSeeing(root.Owner().Layer());
}

void Canvas::SetWorldCamera(Handle<Camera> camera)
{
    camera_ = std::move(camera);
    FitToCamera();
}

float Canvas::ScaleFactor() const
{
    const CanvasScaler* scaler = FindEnabled<CanvasScaler>(Root().Owner());
    return scaler ? scaler->ScaleFor(PixelSizeOf(WorldCamera())) : 1;
}

void Canvas::FitToCamera()
{
    if (worldSpace_ || Outer())
        return;
    const Handle<Camera> camera = WorldCamera();
    // With a default scaler, 2668 by 1500 pixels give a scale of 2 and a canvas of 1334 by 750
    // units.
    const Vec2 size = PixelSizeOf(camera) / ScaleFactor();
    RectTransform& rect = GetRectTransform();
    if (rect.Size() != size || rect.Pivot() != Vec2{0.5f}) {
        rect.SetPivot(Vec2{0.5f});
        rect.SetSize(size);
    }
    if (!camera)
        return;

    SceneObject& object = Owner();
    const SceneObject& eye = camera->Owner();
    const Handle<SceneObject> parent = object.Parent();
    Vec3 position = object.LocalPosition();
    Quat rotation = object.LocalRotation();
    // A canvas that carries its own camera would chase it for ever.
    if (!eye.IsWithin(object)) {
        const Vec3 center = eye.Position() + eye.Forward() * planeDistance_;
        position = parent ? parent->InverseTransformPoint(center) : center;
        rotation = parent ? glm::inverse(parent->Rotation()) * eye.Rotation() : eye.Rotation();
    }
    // Makes size.y canvas units span the view's height at planeDistance_. The parent's world scale
    // is divided out because the result is set as a local scale.
    const Vec3 scale = Vec3{ViewHeightAt(*camera, planeDistance_) / size.y} / (parent ? parent->WorldScale() : kOne);

    // Compared first, because moving the canvas makes its whole tree work out its matrices again.
    if (position != object.LocalPosition() || rotation != object.LocalRotation() || scale != object.LocalScale()) {
        object.SetLocalPosition(position);
        object.SetLocalRotation(rotation);
        object.SetLocalScale(scale);
    }
}

bool Canvas::IsSeenBy(const Camera& camera) const
{
    // The canvas around it paints this one as part of its own tree, so drawing it here would paint
    // it twice.
    if (!overrideSorting_ && Outer())
        return false;
    const Canvas* root = this;
    for (const Canvas* outer = Outer(); outer; outer = outer->Outer()) {
        if (!outer->Enabled())
            return false;
        root = outer;
    }
    // The qualified call bypasses this override, which would otherwise call itself without end. In
    // the other cases just one camera draws the tree, the root's.
    return root->worldSpace_ && !root->camera_ ? root->Drawable::IsSeenBy(camera)
                                               : root->WorldCamera().Get() == &camera;
}

std::vector<int> Canvas::SortingPath() const
{
    std::vector<int> path;
    // Inserting at the front makes the path run from the topmost object down, so comparing two
    // paths element by element puts a parent before its descendants.
    for (Handle<SceneObject> object = OwnerHandle(); object; object = object->Parent())
        path.insert(path.begin(), object->SiblingIndex());
    return path;
}

void Canvas::Draw(DrawList& list)
{
    CanvasPainter::Paint(*this, list);
}

void Canvas::OnCreate()
{
    GetRectTransform();
    if (IsMeantAsRoot())
        FitToCamera();
}

void Canvas::OnEnable()
{
    Drawable::OnEnable();
    Immortal<RunningCanvases>().push_back(this);
}

void Canvas::OnDisable()
{
    // The list holds bare pointers, so a canvas must leave it before it is destroyed.
    std::erase(Immortal<RunningCanvases>(), this);
    Drawable::OnDisable();
}

void Canvas::OnFieldsChanged()
{
    GetRectTransform();
}

} // namespace lorimel
