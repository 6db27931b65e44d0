/*
 * Draws over the match board in world space: a half-dark veil, holes cut through it, pictures over
 * cells and a pointing hand. The objects hang under group roots that the view holds by handle. A
 * derived step shares hole_ with this code and must set it before asking for a mask, because both
 * the hole's shape and the veil's masking depend on it. Continue presses and back both end in
 * NextGuide, which moves the guide on only while the continue button is active.
 */
#include "home/tasks/matchguide/GuideView.h"

#include "engine/object/Layers.h"
#include "engine/object/Scene.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/widgets/Button.h"
#include "framework/assets/AssetLoaderUtils.h"
#include "framework/render/CreateSpriteRuntime.h"
#include "gamedata/family/Sound.h"
#include "gamedata/tables/CachedTable.h"
#include "gamedata/tables/GuideTables.h"
#include "home/tasks/matchguide/GuideManager.h"
#include "match/board/MatchPropertyConfig.h"
#include "match/board/Slot.h"
#include "match/board/scene/GameCamera.h"

namespace lorimel {

namespace {

constexpr char kLayer[] = "Guide2";
constexpr char kMaskGroup[] = "guide_mask_group";

constexpr int kBgShapeId = 2;
constexpr float kVeilAlpha = 0.5f;
constexpr float kVeilScale = 300;

/// The group is made when it gets its first member.
Handle<SceneObject> AddToGroup(Handle<SceneObject>& group, const char* groupName, const char* name, Vec3 position)
{
    if (!group)
        group = SceneObject::Create(groupName);
    const Handle<SceneObject> object = SceneObject::Create(name, group);
    object->SetLayer(Layers::Id(kLayer));
    object->SetPosition(position);
    return object;
}

} // namespace

Handle<SceneObject> GuideView::Template(const std::string& name)
{
    return AssetLoaderUtils::Instance().GetTemplate(MatchPropertyConfig::Instance().guide_prefix, name);
}

AssetRef<Sprite> GuideView::GetSpriteFromMaskID(int maskId, float alpha)
{
    CreateImageData shape =
        CreateSpriteRuntime::ParseConfigToCreateImageData(*CachedTable<TableMShapeDefine>::Find(maskId));
    shape.ColorPartAlpha = alpha;
    return CreateSpriteRuntime::CreateSprite(shape);
}

Vec3 GuideView::PositionOf(int2 cell)
{
    // The cell's place rather than its piece's, which may still be falling or forming when a step begins.
    return Slot::allActive.at(cell)->Owner().Position();
}

void GuideView::guideEnd()
{
    if (GameCamera::main)
        GameCamera::main->ResetRank();
}

void GuideView::BindContinueButton(std::string_view path)
{
    continueButton_ = OnClick(path, &GuideView::OnContinue);
}

void GuideView::OnContinue()
{
    // The exchange sets the flag and yields its old value, so only the first press gets through.
    // Nothing resets it: a view takes one press in its life.
    if (!std::exchange(clickNext_, true))
        NextGuide();
}

bool GuideView::OnBack()
{
    NextGuide();
    return true;
}

void GuideView::NextGuide()
{
    // The sound comes first, even when the guide then stays where it is for want of an active
    // button.
    PlaySound(Sound::Back);
    if (continueButton_ && continueButton_->Owner().ActiveSelf())
        GuideManager::Instance().NextGuide();
}

// Hole and veil are independent: without a shape, CreateHole returns empty and the veil is still
// laid.
void GuideView::CreateGuideMask(Vec3 position, Vec3 holeOffset, Vec3 bgOffset)
{
    // The step's own hole reaches further into the soft edge of its shape than the extra ones do.
    constexpr float kMaskHoleCutoff = 0.2f;
    if (const Handle<SpriteMask> hole = CreateHole(position + holeOffset))
        hole->SetAlphaCutoff(kMaskHoleCutoff);
    CreateVeil(bgOffset);
}

void GuideView::CreateVeil(Vec3 offset)
{
    // Kept for the view's life, so a step with several veils builds the sprite once.
    if (!bg_)
        bg_ = GetSpriteFromMaskID(kBgShapeId);
    // Only the camera's x and y are taken; z starts at 0, so the offset alone sets the veil's
    // depth.
    const Vec2 middle = GuideManager::Instance().guideCamera->Owner().Position();
    const auto veil =
        AddToGroup(groupHole_, kMaskGroup, "bg", Vec3{middle, 0} + offset)->AddComponent<SpriteRenderer>();
    veil->Owner().SetLocalScale(kVeilScale);
    veil->SetSprite(bg_);
    veil->SetAlpha(kVeilAlpha);
    // Without a shape of the step's own, the veil lies whole, under extra holes too.
    if (hole_)
        veil->SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
}

Handle<SpriteMask> GuideView::CreateHole(Vec3 position, const AssetRef<Sprite>& customHole)
{
    // The caller's shape goes before the step's own.
    const AssetRef<Sprite>& shape = customHole ? customHole : hole_;
    if (!shape)
        return {};
    const Handle<SpriteMask> hole = AddToGroup(groupHole_, kMaskGroup, "hole", position)->AddComponent<SpriteMask>();
    hole->SetSprite(shape);
    return hole;
}

void GuideView::CreateGuideElement(const AssetRef<Sprite>& sprite, int2 cell)
{
    if (!sprite)
        return;
    const auto element =
        AddToGroup(groupElements_, "guide_element_group", "element", PositionOf(cell))->AddComponent<SpriteRenderer>();
    element->SetSprite(sprite);
    // Row 0 gets order 1 and row 4 gets 5, so pictures in higher rows are drawn over those below.
    element->SetSortingOrder(cell.y + 1);
}

void GuideView::CreateSpecialElement(const AssetRef<Sprite>& sprite, int2 cell)
{
    constexpr int kSortingOrder = 1;
    // Shares groupElements_ with CreateGuideElement; whichever runs first gives the group its
    // name.
    const auto element =
        AddToGroup(groupElements_, "guide_group", "element", PositionOf(cell))->AddComponent<SpriteRenderer>();
    if (sprite)
        element->SetSprite(sprite);
    element->SetSortingOrder(kSortingOrder);
}

void GuideView::ShowHand(Vec3 position)
{
    // hand_ holds a single object for OnDestroy to remove, so call this at most once per view.
    hand_ = Instantiate(Template("Guide_Hand"));
    hand_->SetName("guide_hand");
    hand_->SetPosition(position);
}

void GuideView::OnDestroy()
{
    // These stand outside the view's own hierarchy and would outlive it. Destroying a group takes
    // its children along.
    for (const Handle<SceneObject>& drawn : {groupHole_, groupElements_, hand_})
        Destroy(drawn);
}

} // namespace lorimel
