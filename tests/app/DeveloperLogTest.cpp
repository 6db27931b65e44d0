/*
 * Runs a table of steps in one development game and checks that each writes its expected line to
 * the log. The fixture puts a handler in place before the boot that collects lines in a shared
 * vector. For each step the test empties the vector, runs the step and searches what was
 * collected. The expected texts are compared as the code writes them, spelling included, so a
 * changed message needs a change here too.
 */
#include "ads/services/FacebookSDKPlugin.h"
#include "ads/services/FirebasePlugin.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/object/SceneObject.h"
#include "gamedata/family/AubrellCommon.h"
#include "gamedata/notifications/NotificationHelper.h"
#include "gamedata/tables/PromptTables.h"
#include "liveops/ActivityServerConfig.h"
#include "liveops/piggy/PiggyBankActivityMgr.h"
#include "liveops/treasure/GameTreasureMgr.h"
#include "platform/measurement/AppServices.h"
#include "screens/prompts/PopupSubSystem.h"
#include "screens/prompts/UIPopupBase.h"
#include "sdk/online/bundles/ResourcesManager.h"
#include "sdk/online/download/DownloadManager.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace lorimel {
namespace {

/// A prompt window that shows nothing, for what its base writes.
class QuietPrompt final : public UIPopupBase {
public:
    // Both overrides are empty, so the line checked below can come from SetPopupInfo in the base
    // alone.
    void MarkAutoPopup(bool) override {}

private:
    void OnPopupInfo(const UIPopupManager::PopupData&) override {}
};

/// What a developer reads in the log of a development build, as each step writes it.
class DeveloperLogTest : public GameTest {
protected:
    void BeforeBoot() override
    {
        restore.Set(Application::IsDevelopment, Application::SetDevelopment, true);
        // SetHandler returns the handler it replaces, which is kept to be put back later. The
        // lambda copies the shared pointer and does not capture the fixture itself.
        const Log::Handler before =
            Log::SetHandler([lines = lines_](LogLevel, std::string_view line) { lines->emplace_back(line); });
        restore.Then([before] { Log::SetHandler(before); });
    }

    // Shared with the handler, which may outlast the fixture by a moment.
    std::shared_ptr<std::vector<std::string>> lines_ = std::make_shared<std::vector<std::string>>();
};

// A value without a name among the popup types, so the log has to show the number 9. With a named
// type it shows the name, as in "type:RateUs".
constexpr auto kStray = static_cast<PopupSubSystem::PopupType>(9);

// The steps share one game and run in the table's order, so what one step changes is still there
// for the next. Some steps also check a returned value themselves.
struct Case {
    const char* step;
    std::function<void()> run;
    const char* line; ///< The end of a line that the step writes.
};

TEST_F(DeveloperLogTest, EachStepWritesItsLineWithNamesWhereNamesAreMeant)
{
    const Case kCases[] = {
        {"the number of downloads at once", [] { DownloadManager::Instance().SetMaxDownloadsCount(3); },
         "Set Max Downloads Count:3"},
        {"an asset of no bundle",
         [] { (void)ResourcesManager::Instance().LoadResource<TextAsset>("NoSuchFolder/NoSuchText"); },
         "Asset not found at path:nosuchfolder/nosuchtext"},
        {"a prompt of no kind, finished", [] { PopupSubSystem::Instance().Finished(kStray); },
         "PopupSubSystem.Finished(), unhandled popup type : 9"},
        {"a prompt of no kind, asked for", [] { EXPECT_TRUE(PopupSubSystem::Instance().HasFinished(kStray)); },
         "PopupSubSystem.HasFinished(), unhandled popup type : 9"},
        {"a prompt of no kind, put off", [] { PopupSubSystem::Instance().SetNextPopupTime(kStray, DateTime::Now()); },
         "PopupSubSystem._SetNextPopupTime(), unhandled popup type : 9"},
        {"a prompt window given its entry",
         [] {
             const Handle<SceneObject> window = SceneObject::Create("Prompt");
             // Switched off before the component is added, so that the prompt joins a window that
             // is not active.
             window->SetActive(false);
             window->AddComponent<QuietPrompt>()->SetPopupInfo(
                 {.type = PopupSubSystem::PopupType::RateUs, .level = 4, .priority = 2}, {});
         },
         "UIPopupBase.SetPopupInfo, data = type:RateUs, level:4, priority:2"},
        {"a reminder's texts without its group",
         [] { EXPECT_EQ(NotificationHelper::RandomNofityContent({}, "nDay"), "Engjoy Quellmoor Game!"); },
         "NotificationHelper => table tableNotifContents .count=0,not contain key :nDay"},
        {"an advert event that the social network does not count",
         [] { FacebookSDKPlugin{}.LogAdEvent(AD_Type::Interstitial, static_cast<AD_Event_Type>(5)); },
         "Ad Event Type Not Supported"},
        {"an activity that has ended",
         [] {
             // Both times lie far in the past, so the manager finds the run over as soon as it
             // gets the configuration.
             const ActivityServerConfig ended{.ActivityId = "run-1", .StartTime = 1000, .EndTime = 2000};
             PiggyBankActivityMgr::Instance().SetAcitivityConfig(&ended);
         },
         "activity OneTimePass PiggyBankOPS_EVENT_TYPE_PIGGY_BANK::run-1 has ended"},
        {"a treasure run's unreadable start", [] { EXPECT_FALSE(GameTreasureMgr::todayAlreadyOpen("noon")); },
         "exception =noon is no date and time"},
        {"app services that cannot be used",
         [] { CrashlyticsInit::OnDependenciesChecked(AppServices::DependencyStatus::Unavailable); },
         "Could not resolve all Firebase dependencies: Unavailable"},
        {"the advert configuration without a network",
         [this] {
             // The answer comes on a later frame. Waiting for it makes sure that the line is
             // written before the search, and that the callback runs while this local variable
             // still exists.
             bool answered = false;
             AubrellCommon::Instance().UpdateAdConfigs([&answered] { answered = true; });
             EXPECT_TRUE(RunUntil([&answered] { return answered; }));
         },
         "CGetConfig Error NetworkError "},
    };
    for (const Case& c : kCases) {
        // Names the step in a failure message, which would otherwise point at the same line for
        // all of them.
        SCOPED_TRACE(c.step);
        // Drops the lines of the boot and of earlier steps, which could otherwise satisfy this
        // one. Three of the expected lines differ in little more than the method's name.
        lines_->clear();
        c.run();
        // Looks anywhere in the line, so text that the log puts before the message does not
        // matter. Other lines from the same step are allowed.
        const auto written = [&c](const std::string& line) { return line.find(c.line) != std::string::npos; };
        EXPECT_TRUE(std::ranges::any_of(*lines_, written)) << testing::PrintToString(*lines_);
    }
}

} // namespace
} // namespace lorimel
