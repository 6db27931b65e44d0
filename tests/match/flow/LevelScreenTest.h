/*
 * Gives tests a fixture that writes a board as level text, makes it the player's level and runs
 * frames until the first turn. Start must come before Session or LevelStart::main is used. The
 * remaining helpers open, find and click windows by name.
 */
#pragma once

#include "debug/DebugConfig.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/widgets/Button.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "match/board/Slot.h"
#include "match/board/level/LevelDesign.h"
#include "match/board/level/LevelFile.h"
#include "match/board/source/LevelSource.h"
#include "match/flow/LevelInPlay.h"
#include "match/flow/LevelsManager.h"
#include "match/flow/hud/LevelStart.h"
#include "match/session/LevelRule.h"
#include "match/session/SessionInfo.h"
#include "support/GameTest.h"
#include "ui/window/UIManager.h"

namespace lorimel {

/// The whole match screen, with its bars and panels, for a player who has unlocked every booster.
class LevelScreenTest : public GameTest {
protected:
    static constexpr int kLevel = 30;

    /// Makes that board the player's level, and waits for the first turn on it.
    void Start(const std::string& board)
    {
        DebugConfig::Instance().hideGuide = true;
        User().SetLevel(kLevel);
        // A start that costs a life therefore leaves two.
        User().SetGoodsCount(GoodId::Energy, 3);
        // These settings come before the board's own, which can add to them. Without refill
        // nothing new falls in, and 99 red pieces are more than small boards hold, so a level is
        // not won by accident.
        LevelsManager::Instance().loadLevel(
            kLevel, LevelFile::Write(LevelSource::Parse("refill none; colors 6; goal R 99;" + board)));
        // Once the level screen exists, a further Start in the same test is a new attempt on it.
        if (LevelStart::main)
            LevelInPlay::Replay();
        else
            LevelInPlay::Start();
        WaitForTurn();
    }

    void WaitForTurn() { ASSERT_TRUE(RunUntil(LevelInPlay::IsPlayersTurn)); }

    static MUserInfoManager& User() { return MUserInfoManager::Instance(); }
    static SessionInfo& Session() { return *SessionInfo::current; }
    static Handle<UIWindow> Open(const std::string& name, const IntentData& intent = {})
    {
        return UIManager::Instance().OpenWindow(name, intent);
    }
    static Handle<UIWindow> Window(const std::string& name) { return UIManager::Instance().GetUIWindow(name); }
    static void Click(const Handle<UIWindow>& window, std::string_view path) { window->Child<Button>(path)->Click(); }
};

} // namespace lorimel
