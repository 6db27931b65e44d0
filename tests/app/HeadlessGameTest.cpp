#include "app/HeadlessGame.h"
#include "engine/host/Application.h"
#include "engine/time/Time.h"
#include "gamedata/tables/CachedTable.h"
#include "gamedata/tables/GuideTables.h"
#include "match/board/level/LevelDesign.h"
#include "match/board/scene/TemplateAssistant.h"
#include "match/board/source/LevelSource.h"
#include "match/session/SessionInfo.h"
#include "match/session/bot/BareMatch.h"
#include "support/Restorer.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace lorimel {

namespace {

/// Boots a game offline on a data folder of its own, lets `play` run in it, and ends it.
void PlayAGame(const std::function<void(HeadlessGame&)>& play)
{
    const TemporaryFolder folder;
    Restorer restore;
    restore.Set(Application::DataFolder, Application::SetDataFolder, folder.Path());
    HeadlessGame game{ServerChoice{.offline = true}};
    game.Boot();
    play(game);
}

TEST(HeadlessGame, OneStartedAfterAnotherInTheProcessBeginsAsTheFirstDid)
{
    const int faults = Faults::Count();
    std::string firstGuideName;
    double endedAt = 0;
    PlayAGame([&](HeadlessGame& game) {
        // A bare match leaves its bars out, and a level in play leaves its session and design behind.
        const BareMatch match{[&game] { game.RunFrame(); }};
        match.Start(LevelSource::Parse("moves 5; refill none; R R G G"), 1);
        for (int frame = 0; frame < 120; ++frame)
            game.RunFrame();
        ASSERT_TRUE(SessionInfo::current);

        auto& guide = const_cast<TableMGuide&>(CachedTable<TableMGuide>::Rows().front());
        firstGuideName = guide.name;
        guide.name = "changed in the first game";
        endedAt = Time::Now();
    });

    PlayAGame([&](HeadlessGame&) {
        EXPECT_TRUE(TemplateAssistant::buildsMenu);
        EXPECT_FALSE(LevelDesign::selected);
        EXPECT_FALSE(SessionInfo::current);
        EXPECT_EQ(CachedTable<TableMGuide>::Rows().front().name, firstGuideName);
        EXPECT_LT(Time::Now(), endedAt);
    });
    EXPECT_EQ(Faults::Count(), faults) << Faults::LastMessage();
}

} // namespace

} // namespace lorimel
