/*
 * Passes the rules' requests on to the bars and popups of the match screen, and drops them when
 * there is no screen. Whatever touches LevelStart::main asks Exists first, so callers need no
 * check of their own. Queries fall back on a substitute: the object's own position, the zero point
 * or no value.
 */
#include "match/session/LevelScreen.h"

#include "engine/object/Scene.h"
#include "engine/ui/graphics/LabelBase.h"
#include "framework/assets/AssetLoaderUtils.h"
#include "match/board/MatchPropertyConfig.h"
#include "match/flow/hud/LevelStart.h"
#include "match/flow/hud/MatchLeftController.h"
#include "match/flow/hud/MatchRightController.h"
#include "match/flow/panels/GameTargetPanelController.h"
#include "ui/popup/PopWindowBuilder.h"

namespace lorimel {

bool LevelScreen::Exists()
{
    return static_cast<bool>(LevelStart::main);
}

void LevelScreen::Pop(PopName panel, const IntentData& intentData)
{
    if (Exists())
        PopWindowBuilder::Instance().Pop(panel, intentData);
}

void LevelScreen::ShowRetryPanel()
{
    if (Exists())
        PopWindowBuilder::Instance().ShowGameRetryPanel();
}

void LevelScreen::ShowGoalPanel()
{
    // Lowered before the panel opens, so IsGoalPanelOpen holds from this call on. Nothing in this
    // class raises it again.
    GameTargetPanelController::End = false;
    Pop(PopName::GameTargetPanel);
}

bool LevelScreen::IsGoalPanelOpen()
{
    // Without a screen the flag stays lowered after ShowGoalPanel, so Exists must be asked as
    // well, or a caller waiting for the panel to close would wait forever.
    return Exists() && !GameTargetPanelController::End;
}

void LevelScreen::ShowAllGoalsComplete()
{
    if (!Exists())
        return;
    const std::string& tipFolder = MatchPropertyConfig::Instance().templatePathRoot[1];
    // A template that is not found leaves the banner out, and the level goes on.
    if (const Handle<SceneObject> banner = AssetLoaderUtils::Instance().GetTemplate(tipFolder, "AllGoalCompletePanel"))
        Instantiate(banner, LevelStart::main->OwnerHandle());
}

void LevelScreen::ShowSkipTip(bool shown)
{
    if (Exists())
        LevelStart::main->SkipTip->SetActive(shown);
}

void LevelScreen::HideBars()
{
    if (!Exists())
        return;
    LevelStart::main->levelTop->Owner().SetActive(false);
    LevelStart::main->levelBottom->Owner().SetActive(false);
}

Vec3 LevelScreen::EffectPointOf(const SceneObject& object)
{
    return Exists() ? LevelStart::main->EffectPointOf(object) : object.Position();
}

Vec3 LevelScreen::CoinPoint()
{
    return Exists() ? LevelStart::main->CoinPoint() : kZero;
}

std::optional<Vec3> LevelScreen::MovesPoint()
{
    // The label itself may be missing too. An empty result lets the caller tell that from a real
    // point at zero, which CoinPoint's fallback does not.
    if (!Exists() || !LevelStart::main->levelTop->moveCount)
        return std::nullopt;
    return EffectPointOf(LevelStart::main->levelTop->moveCount->Owner());
}

} // namespace lorimel
