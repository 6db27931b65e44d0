/*
 * Prepares what the other parts of the match scene lean on, all within OnCreate: first the
 * templates of boosters, bombs and mixes, then the scene's root, its cameras and the canvases that
 * are drawn through them. Templates are only kept here for later copies, whereas the parts from
 * CreatePart are put to use at once.
 */
#include "match/board/scene/TemplateAssistant.h"

#include "engine/ui/Canvas.h"
#include "match/board/content/IChip.h"
#include "match/board/scene/Content.h"
#include "match/board/scene/GameCamera.h"
#include "match/flow/boosters/IBooster.h"
#include "match/flow/hud/LevelStart.h"
#include "match/pieces/mixes/IChipMix.h"

namespace lorimel {
namespace {

constexpr std::pair<int, const char*> kBoosterTemplates[] = {
    {2001, "AddHorvGrayBombBooster"},
    {2002, "AddGrayBombBooster"},
    {2003, "AddDisoBombBooster"},
    {3001, "GloveBooster"},
    {3002, "Anchor"},
    {3003, "Cannon"},
    {3004, "BombBooster"},
    {4001, "AddMoveBooster_1"},
    {301, "AddMoveBooster_2"},
    {302, "AddMoveBooster_3"},
    {303, "AddMoveBooster_4"},
    {304, "AddMoveBooster_5"},
};

// The scene cannot run without these parts, so a missing one stops the start with its name in the
// message.
Handle<SceneObject> CreatePart(const std::string& name)
{
    const Handle<SceneObject> part = Content::GetSceneObject(name, ContentType::UIComponent);
    if (!part)
        throw std::runtime_error("The match scene lacks its template " + name);
    part->SetName(name);
    return part;
}

} // namespace

void TemplateAssistant::OnCreate()
{
    SceneAssistant::OnCreate();
    LoadIBooster();
    LoadBombMixEffect();
    InitScriptByTemplate();
}

void TemplateAssistant::InitScriptByTemplate()
{
    fightObj = SceneObject::Create("Fight");
    mactchRuleTemplate = Content::GetTemplate("MatchClick", ContentType::Main);
    slotTemplate = Content::GetTemplate("Slot", ContentType::Main);

    gameCameras = CreatePart("Cameras");
    // The cameras come before both canvases, since each canvas is handed one of them as its world
    // camera.
    const Handle<GameCamera> cameras = gameCameras->GetOrAddComponent<GameCamera>();
    bgCanvas = CreatePart("BGCanvas")->GetComponent<Canvas>();
    bgCanvas->SetWorldCamera(cameras->fightBgCamera);

    // Without the menu no LevelStart is added here, so code that uses LevelStart::main must test
    // it, as GameCamera::ResetRank does.
    if (!buildsMenu)
        return;
    const Handle<SceneObject> menu = CreatePart("LevelMenuCanvas");
    menu->GetComponent<Canvas>()->SetWorldCamera(cameras->menuCamera);
    menu->GetOrAddComponent<LevelStart>();
}

// Each id in the table gets an entry in the map, holding whatever GetTemplate returns for the
// name.
void TemplateAssistant::LoadIBooster()
{
    for (const auto& [goodsId, name] : kBoosterTemplates)
        gameBoosters[goodsId] = Content::GetTemplate<IBooster>(name, ContentType::Booster);
}

void TemplateAssistant::LoadBombMixEffect()
{
    // The fields do not always bear their template's name: nodeGrayBomb holds "DiscoBomb", and
    // horVCrossGrayBomb holds "HorVGrayBomb".
    const auto bomb = [](const char* name) { return Content::GetTemplate<IChip>(name, ContentType::Feature); };
    grayBomb = bomb("GrayBomb");
    nodeGrayBomb = bomb("DiscoBomb");
    horVCrossGrayBomb = bomb("HorVGrayBomb");

    const auto mix = [](const char* name) { return Content::GetTemplate<IChipMix>(name, ContentType::Mix); };
    fullScreenExplosionMix = mix("FullScreenExplosionMix");
    iMixableChipMix = mix("IMixableChipMix");
    bigExplosionMix = mix("BigExplosionMix");
    crossBigExplosionMix = mix("CrossBigExplosionMix");
    crossExplosionMix = mix("CrossExplosionMix");
}

} // namespace lorimel
