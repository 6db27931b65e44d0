/*
 * Finds the point on the screen where a tap would do something useful in a level. AimAtMove first
 * asks the bot for a cell, letting it choose only among those that AimAtCell has no objection to,
 * and otherwise turns to what the guide on the screen wants.
 */
#include "drive/BoardAim.h"

#include "drive/ObjectSearch.h"
#include "engine/ui/events/EventSystem.h"
#include "gamedata/inventory/GoodId.h"
#include "home/tasks/matchguide/GuideManager.h"
#include "match/board/Slot.h"
#include "match/board/scene/GameCamera.h"
#include "match/session/ControlAssistant.h"
#include "match/session/bot/Bot.h"

namespace lorimel::drive {
namespace {

bool IsOpen(const Slot& cell)
{
    return AimAtCell(cell).objection.empty();
}

std::optional<Vec2> AimAtAny(std::string_view path)
{
    // Objects that something keeps from being tapped are skipped, and the first free one wins.
    for (const Handle<SceneObject>& object : FindObjects(path)) {
        if (const Aim aim = AimAt(*object); aim.objection.empty())
            return aim.point;
    }
    return std::nullopt;
}

/// What the guide on the screen asks for, when that is not a move.
std::optional<Vec2> AimAsGuided()
{
    const GuideManager& guide = GuideManager::Instance();
    // The guide allows moves in general, so there is nothing special to tap.
    if (guide.CanInteractive())
        return std::nullopt;

    // A tap on the board is awaited, so the first open cell will do. If none is open, the continue
    // button is tried below.
    if (IsAiming()) {
        for (const Handle<Slot>& cell : Slot::ActiveSlots()) {
            if (IsOpen(*cell))
                return AimAtCell(*cell).point;
        }
    } else if (Bot::IsPlayersTurn()) {
        for (const GoodId booster : {GoodId::Hammer, GoodId::Rake, GoodId::Trolley, GoodId::TNT}) {
            if (guide.CanInteractive(static_cast<int>(booster)))
                return AimAtAny(EnumName(booster) + "/BoosterIcon");
        }
    }
    return AimAtAny("ButtonContinue");
}

} // namespace

bool IsAiming()
{
    return ControlAssistant::main && ControlAssistant::main->GetMode() == ControlAssistant::ControlMode::Click;
}

// The point is given even with an objection, so callers must look at the objection before they
// tap.
Aim AimAtCell(const Slot& cell)
{
    const Vec2 point = GameCamera::main->fieldCamera->WorldToScreenPoint(cell.Owner().Position());
    if (!GuideManager::Instance().CanInteractive(cell.position))
        return {point, "a guide forbids that cell"};
    if (EventSystem::SwallowsTaps())
        return {point, "taps are held by a layer that went away"};
    if (const Handle<SceneObject> cover = EventSystem::TapAt(point).hit)
        return {point, "the cell is covered by " + cover->Path()};
    return {point, {}};
}

std::optional<Vec2> AimAtMove(Bot& bot)
{
    // No cell is chosen while WatchBoard says no, and the guide is then tried instead.
    const Handle<Slot> cell = bot.WatchBoard() ? bot.ChooseCell(IsOpen) : nullptr;
    return cell ? AimAtCell(*cell).point : AimAsGuided();
}

} // namespace lorimel::drive
