/// How a Room presents itself: its camera, light, animations, effects and materials.
#include "engine/animation/clip/Animator.h"
#include "engine/core/Strings.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/lighting/Lighting.h"
#include "framework/render/CameraManager.h"
#include "framework/text/StringUtils.h"
#include "gamedata/constants/ConfigKeys.h"
#include "gamedata/constants/PathManager.h"
#include "gamedata/tables/DataVisiter.h"
#include "home/room/Room.h"
#include "home/room/RoomView.h"
#include "home/room/nodes/RoomNodeCreator.h"
#include "home/room/nodes/RoomTemplateUtils.h"
#include "sdk/online/bundles/ResourcesManager.h"
#include "ui/wrappers/Unit.h"

namespace lorimel {

namespace {

std::string InConfiguredFolder(std::string_view folderKey, std::string_view name)
{
    return PathManager::Join(DataVisiter::Instance().GetGlobalStringConfig(folderKey), name);
}

AssetRef<AnimatorController> LoadController(const std::string& path)
{
    return ResourcesManager::Instance().LoadResource<AnimatorController>(path);
}

void MoveTo(Unit& effect, const SceneObject& anchor, Vec3 point)
{
    effect.GetNode().SetPosition(point, Space::World);
    effect.GetNode().SetRotation(anchor.Rotation(), Space::World);
}

/// Spreads the effect over the faces of the box and starts it again. Without a box there is nothing to spread it
/// over, and it stays stopped.
void SpreadOver(Unit& effect, const Handle<BoxCollider>& box)
{
    for (const Handle<ParticleSystem>& system : effect.Parts().ParticleSystems) {
        // Stopped first, and also without a box, so that no system goes on emitting from an
        // earlier call of the shared effect.
        system->Stop(false);
        if (!box)
            continue;
        system->SetShape(EmitterShape::BoxShell, box->Size());
        system->Play(false);
    }
}

} // namespace

void Room::ResetCamera()
{
    fittedScreen_ = Screen::Size();
    camera_ = CameraManager::MainCamera();
    if (!camera_)
        return;

    const RoomView& view = RoomView::Instance();
    const bool pad = view.GetScreenAspect() == RoomView::ScreenAspect::Pad;
    Vec3 position{};
    Quat rotation{};
    float fieldOfView = 0;
    // Room_Camera1 serves the Pad aspect and Room_Camera2 everything else. A screen of 1024 by 768
    // is Pad, as 9216 is less than 12288; one of 1920 by 1080 is not, as both sides come to 17280.
    StringUtils::ParsePosAndRot(pad ? cfg_.Room_Camera1 : cfg_.Room_Camera2, position, rotation, fieldOfView);

    camera_->Owner().SetActive(true);
    camera_->Owner().SetPosition(position);
    camera_->Owner().SetRotation(rotation);
    camera_->SetFieldOfView(fieldOfView);
    camera_->SetViewport(view.GetNormalizedViewportRect());
}

// The checks come before the camera is touched, so a return of 0 for a missing camera, controller
// or state leaves the view as it was. A state whose clip length is unknown still plays and also
// gives 0.
float Room::PlayCameraAnimation(const std::string& stateName)
{
    const auto controller = LoadController(PathManager::GetRoomAnimationRes(cfg_.id, RoomAnimControllerName));
    if (!camera_ || !controller || !controller->HasState(stateName))
        return 0;

    const Handle<Animator> animator = camera_->Owner().GetOrAddComponent<Animator>();
    animator->SetController(controller);
    animator->SetEnabled(true);
    animator->Play(stateName);
    cameraAnimated_ = true;
    return animator->ClipLength(stateName).value_or(0);
}

void Room::StopCameraAnimation()
{
    cameraAnimated_ = false;
    // The animator is switched off before the camera is placed again, or it could go on writing
    // its own pose over the placement. It stays on the camera for the next flight.
    if (const Handle<Animator> animator = camera_ ? camera_->GetComponent<Animator>() : nullptr)
        animator->SetEnabled(false);
    ResetCamera();
}

// Intensity_Multiplier is read in two ways: as a colour in Color mode and as a number in SkyBox
// mode, where text that is no number counts as 1. Any other mode gives sky light at intensity 1.
void Room::LoadAmbientSettings() const
{
    Lighting& lighting = Lighting::Current();
    const AmbientMode mode{cfg_.Env_LightingSource};
    lighting.ambientSource = mode == AmbientMode::Color ? AmbientSource::Flat : AmbientSource::Sky;
    // Set back first, because the lighting may still hold the intensity of an earlier room.
    lighting.ambientIntensity = 1;
    if (mode == AmbientMode::Color)
        lighting.ambientColor = StringUtils::StringToColor(cfg_.Intensity_Multiplier);
    else if (mode == AmbientMode::SkyBox)
        lighting.ambientIntensity = ParseNumber<float>(cfg_.Intensity_Multiplier).value_or(1);
}

void Room::PlayAnimation(int nodeId, const std::string& stateName)
{
    const Handle<SceneObject> point = GetRoomNode(nodeId) ? GetNodeTransform(nodeId, false) : nullptr;
    if (!point)
        return;
    // The animator sits on the attachment point and not on the item, so a controller loaded once
    // serves later calls too.
    const Handle<Animator> animator = point->GetOrAddComponent<Animator>();
    if (!animator->Controller()) {
        animator->SetController(LoadController(
            InConfiguredFolder(ColorGlobalStringConfigKey::scene_animatior_path, ItemAnimatorControllerName)));
    }
    if (animator->HasState(stateName)) {
        animator->SetEnabled(true);
        animator->Play(stateName);
    }
}

// Keeps one unit for each name under the room's node. A unit that failed to load is kept as well,
// so it is not tried again, and the caller has to ask IsLoaded before it plays the effect.
Unit& Room::GfxItem(const std::string& gfxPath)
{
    std::unique_ptr<Unit>& effect = gfxItem_[gfxPath];
    if (!effect) {
        effect = std::make_unique<Unit>();
        effect->Load(InConfiguredFolder(ColorGlobalStringConfigKey::scene_gfx_path, gfxPath));
        effect->GetNode().SetParent(room_->GetNode(), false);
    }
    return *effect;
}

// Places the effect in one of three ways: on the surface of a material node, on the item of a unit
// node, or at the bare attachment point. The first two spread it over the box, and the last plays
// it in whatever shape it had before.
void Room::PlayGFX(int nodeId, const std::string& gfxPath)
{
    const auto node = GetRoomNode(nodeId);
    if (!node)
        return;
    Unit& effect = GfxItem(gfxPath);
    if (!effect.IsLoaded())
        return;

    if (const auto* surface = dynamic_cast<const RoomNodeMat*>(node.Get())) {
        const Handle<SceneObject>& object = surface->GetNode();
        if (!object)
            return;
        const Handle<BoxCollider> box = RoomTemplateUtils::GetItemBox(object);
        // The box centre is local to its object: with no turn or scale, a centre of (0, 1, 0) on
        // an object at (2, 0, 3) puts the effect at (2, 1, 3). Without a box it goes to the
        // object's origin.
        MoveTo(effect, *object, object->TransformPoint(box ? box->Center() : kZero));
        SpreadOver(effect, box);
        return;
    }

    if (const auto item = UnitNode(nodeId)->GetCurrentItem()) {
        if (!item->IsLoaded())
            return;
        // The shell is centred on the effect, so the effect stands in the middle of the box.
        const Handle<BoxCollider> box = RoomTemplateUtils::GetItemBox(*item);
        const SceneObject& object = *item->Instance();
        MoveTo(effect, object, box ? box->Owner().TransformPoint(box->Center()) : object.Position());
        const Handle<MeshFilter>& mesh = item->Parts().FirstMeshFilter;
        if (mesh && mesh->GetMesh())
            SpreadOver(effect, box);
        return;
    }

    // A node that has just been cleared: the effect plays where the item stood, every time it is asked for.
    if (const Handle<SceneObject> point = GetNodeTransform(nodeId, false)) {
        MoveTo(effect, *point, point->Position());
        for (const Handle<ParticleSystem>& system : effect.Parts().ParticleSystems)
            system->Play(false);
    }
}

// Gathers the room's own model and the items that are in place, but not the dirty model. Material
// nodes are passed over, since they own no unit. The pointers hold only until an item changes.
std::vector<Unit*> Room::LoadedUnits() const
{
    std::vector<Unit*> units;
    if (room_->IsLoaded())
        units.push_back(room_.get());
    for (const auto& [id, any] : curRoomNode_) {
        if (const auto node = UnitNode(id); node && node->IsItemLoaded())
            units.push_back(node->GetCurrentItem().Get());
    }
    return units;
}

void Room::ChangeMaterial(const AssetRef<Material>& material)
{
    // What is see-through stays as it is: a contact shadow would turn into a slab.
    const auto isOpaque = [](const AssetRef<Material>& slot) { return !slot || slot->GetBlend() == Blend::Opaque; };
    for (const Unit* unit : LoadedUnits()) {
        for (const Handle<Renderer>& renderer : unit->Parts().Renderers) {
            std::vector<AssetRef<Material>> slots = renderer->Materials();
            // An empty slot counts as opaque: slots that are opaque, see-through and empty end as
            // the new material, the old see-through one and the new material. The number of slots
            // stays the same.
            std::ranges::replace_if(slots, isOpaque, material);
            renderer->SetMaterials(std::move(slots));
        }
    }
}

void Room::ResetMaterial()
{
    for (Unit* unit : LoadedUnits())
        unit->GetRendererWrapper().ResetMaterial();

    // That has also undressed the walls and floors, which are parts of the room's own model.
    for (const auto& [id, node] : curRoomNode_) {
        // Runs for bare nodes too, which get their original materials back.
        if (auto* surface = dynamic_cast<RoomNodeMat*>(node.get()))
            surface->ApplyMaterials();
    }
}

} // namespace lorimel
