/*
 * Boots the game as a development build and lets tests work its debug tools by object path, as
 * clicks and typed text.
 */
#pragma once

#include "engine/host/Application.h"
#include "engine/object/Scene.h"
#include "engine/ui/graphics/LabelBase.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "support/GameTest.h"
#include "support/Restorer.h"

namespace lorimel {

/// A development build of the whole game.
class DebugToolsTest : public GameTest {
protected:
    using GameTest::GameTest;

    void BeforeBoot() override { restore.Set(Application::IsDevelopment, Application::SetDevelopment, true); }

    static SceneObject& Tools() { return *Scene::Find("UIRoot/DebugTools"); }

    void Press(const SceneObject& root, std::string_view path)
    {
        root.Require<Button>(path)->Click();
        // Gives the game two frames to act on the click before a test looks at the result.
        RunFrames(2);
    }

    static void Enter(const SceneObject& root, std::string_view path, std::string_view text)
    {
        root.Require<InputField>(path)->SetText(text);
    }

    static std::string TextAt(const SceneObject& root, std::string_view path)
    {
        return std::string{root.Require<LabelBase>(path)->Text()};
    }

    static bool IsMenuShown() { return Tools().Require("DebugMenu")->ActiveSelf(); }

    /// Entries count from 1.
    void RunCommand(int entry, std::string_view first = "", std::string_view second = "")
    {
        // The button toggles the menu, so pressing it while the menu is shown would close it.
        if (!IsMenuShown())
            Press(Tools(), "DebugButton");
        // Both fields are written each time, so an argument left out clears what an earlier
        // command typed.
        Enter(Tools(), "DebugMenu/Inputs/InputField1", first);
        Enter(Tools(), "DebugMenu/Inputs/InputField2", second);
        Press(Tools(), fmt::format("DebugMenu/MidImage/Scroll View/Viewport/Content/Cell{}", entry));
    }

    Restorer restore;
};

} // namespace lorimel
