/*
 * Captures log lines through a swapped handler while a loading screen is told of three failed
 * downloads in a row. The first failure opens a box and logs its result's name; the two that
 * follow must add no line.
 */
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/object/SceneObject.h"
#include "screens/loading/UILoadBase.h"
#include "sdk/online/download/DownloadInfo.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace lorimel {
namespace {

/// A loading screen whose downloads fail when it is told.
class FailingLoad final : public UILoadBase {
public:
    using UILoadBase::TipNetworkError;

private:
    std::vector<Step> Steps() override { return {}; }
    void OnLoadFinish() override {}
    void OnChooseRetry() override {}
};

class LoadingLogTest : public GameTest {
protected:
    void BeforeBoot() override { restore.Set(Application::IsDevelopment, Application::SetDevelopment, true); }
};

TEST_F(LoadingLogTest, AFailedDownloadIsLoggedByTheNameOfItsResultOnceForTheBoxThatItOpens)
{
    std::vector<std::string> lines;
    const Log::Handler before = Log::SetHandler([&](LogLevel, std::string_view line) {
        // Other log lines pass through here too, so the filter keeps them out of the count.
        if (line.find("net work error") != std::string_view::npos)
            lines.emplace_back(line);
    });
    const Handle<SceneObject> screen = SceneObject::Create("Loading");
    screen->SetActive(false);
    const Handle<FailingLoad> load = screen->AddComponent<FailingLoad>();

    load->TipNetworkError(DownloadResult::Md5Error);
    // The box is open, and says nothing of these.
    load->TipNetworkError(DownloadResult::ServerUnreachable);
    load->TipNetworkError(DownloadResult::Unknown);
    // The handler writes to a local vector, so the former one goes back before ASSERT_EQ, which
    // leaves the test at once when it fails.
    Log::SetHandler(before);

    ASSERT_EQ(lines.size(), 1);
    EXPECT_THAT(lines.front(), testing::EndsWith("loadingController=> net work error : Md5Error"));
}

} // namespace
} // namespace lorimel
