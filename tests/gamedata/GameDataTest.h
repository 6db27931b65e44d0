/// A player with a save on disk, the real tables and a clock that the test moves.
#pragma once

#include "engine/core/Files.h"
#include "engine/host/Application.h"
#include "engine/preferences/Preferences.h"
#include "engine/time/ManualClock.h"
#include "framework/application/SubSystemManager.h"
#include "framework/events/EventBusManager.h"
#include "framework/systems/StorageSubSystem.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/inventory/UserData.h"
#include "gamedata/lives/MLifeManager.h"
#include "gamedata/lives/SystemClock.h"
#include "gamedata/tables/DataVisiter.h"
#include "sdk/core/TableManager.h"
#include "support/ContentTest.h"

namespace lorimel {

class GameDataTest : public ContentTest {
protected:
    GameDataTest()
    {
        Clock::Replace(clock_);
        restore.Then([] { Clock::Replace(nullptr); });
        Start();
    }

    ~GameDataTest() override { Quit(); }

    /// Closes the game, lets that much time pass and opens it again from what is on disk.
    void RestartAfter(double seconds)
    {
        Quit();
        clock_->Advance(seconds);
        Start();
    }

    /// Runs frames with the clock in step.
    void Pass(float seconds)
    {
        for (int frames = RoundToInt(seconds / kFrameSeconds); frames > 0; --frames) {
            clock_->Advance(kFrameSeconds);
            RunFrames();
        }
    }

    /// From now on the game has only the tables given this way.
    void UseTable(const std::string& name, std::string_view json)
    {
        restore.Set(Application::IsDevelopment, Application::SetDevelopment, true);
        ASSERT_TRUE(WriteFile(folder_ / "TestConfig" / (name + ".json"), json));
    }

    static MUserInfoManager& Player() { return MUserInfoManager::Instance(); }

    const std::filesystem::path folder_ = dataFolder.Path();
    const std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>();
    std::unique_ptr<SubSystemManager> systems_;
    Handle<SystemClock> ticker_;

private:
    void Start()
    {
        Preferences::Open(folder_ / "preferences.db");
        TableManager::Instance().InitLocation("configs");
        SceneObject::Create("Bus")->AddComponent<EventBusManager>();
        ticker_ = SceneObject::Create("Clock")->AddComponent<SystemClock>();

        systems_ = std::make_unique<SubSystemManager>();
        systems_->AddGroup("Test");
        systems_->AddSubSystem<StorageSubSystem>();
        systems_->AddSubSystem<DataVisiter>();
        systems_->AddSubSystem<UserData>();

        // The manager outlives a restart within one process, and has to meet the new bus.
        MLifeManager::Instance().Init();
    }

    void Quit()
    {
        systems_->Release();
        Scene::DestroyEverything();
        systems_.reset();
        Preferences::Close();
    }
};

} // namespace lorimel
