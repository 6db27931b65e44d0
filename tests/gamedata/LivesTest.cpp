/*
 * Checks how lives refill with time, across restarts, clock changes and periods of infinite lives.
 * Tests spend lives through the player manager, move the manual clock, and read the result from
 * the life manager. Moving the clock alone refills nothing that is stored; frames have to run so
 * that the one-second tick can add the lives, which is why Pass follows Advance or a restart.
 */
#include "gamedata/GameDataTest.h"

namespace lorimel {

namespace {

class Lives : public GameDataTest {
protected:
    static MLifeManager& Manager() { return MLifeManager::Instance(); }

    /// Leaves that many, the first missing one having been spent just now.
    static void SpendDownTo(int lives)
    {
        // Filled up first, so that the spending below starts a new countdown instead of continuing
        // an old one.
        Player().SetGoodsCount(GoodId::Energy, MLife::LifeMaxCount);
        Player().ConsumeEnergy(MLife::LifeMaxCount - lives, AubrellPos::EnterLevelCostEnergy);
    }
};

// In the second case two whole periods give 1 + 2 = 3 lives, and the 400 seconds left over plus
// the second played leave period - 401. Setting the clock back by 600 seconds takes no life but
// lengthens the wait by as much.
TEST_F(Lives, RefillAcrossARestart)
{
    const int period = MLife::LifeRecoverTime();
    const struct {
        int lives, secondsAway, livesAfter, secondsToNext;
    } kCases[] = {
        {1, period - 60, 1, 59},
        {1, 2 * period + 400, 3, period - 401}, // the part already waited still counts
        {4, 10 * period, 5, 0},
        {2, -600, 2, period + 599}, // the clock was set back
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.secondsAway);
        // Starts on a whole second, so that fractions do not add up from case to case.
        clock_->SetUtcMillis((clock_->UtcMillis() / 1000 + 1) * 1000);
        SpendDownTo(c.lives);
        RestartAfter(c.secondsAway);
        // The saved count is unchanged right after the start; the refill comes with the first tick
        // below.
        EXPECT_EQ(Player().GetEnergys(), c.lives);

        Pass(1.1f);
        EXPECT_EQ(Player().GetEnergys(), c.livesAfter);
        EXPECT_NEAR(Manager().RemainRecoverSecond(), c.secondsToNext, 1);
    }
}

// One life was missing and ten periods went by. The nine spare ones are not kept, so the next life
// spent waits a full period, less the 2 seconds played.
TEST_F(Lives, TimeSpentWithFullLivesEarnsNoCredit)
{
    SpendDownTo(4);
    clock_->Advance(10 * MLife::LifeRecoverTime());
    Pass(1.1f);
    ASSERT_TRUE(Manager().LifeFull());

    Player().ConsumeEnergy(1, AubrellPos::EnterLevelCostEnergy);
    Pass(2);
    EXPECT_EQ(Player().GetEnergys(), 4);
    EXPECT_NEAR(Manager().RemainRecoverSecond(), MLife::LifeRecoverTime() - 2, 1);
}

// Time gone is rounded up to whole seconds: after 100.5 seconds 101 count as gone, and after 101
// seconds it is still 101.
TEST_F(Lives, ASecondOfThePeriodThatHasBegunCountsAsGone)
{
    const int period = MLife::LifeRecoverTime();
    clock_->SetUtcMillis((clock_->UtcMillis() / 1000 + 1) * 1000);
    SpendDownTo(4);
    EXPECT_EQ(Manager().RemainRecoverSecond(), period);
    clock_->Advance(100.5);
    EXPECT_EQ(Manager().RemainRecoverSecond(), period - 101);
    clock_->Advance(0.5);
    EXPECT_EQ(Manager().RemainRecoverSecond(), period - 101);
}

// Without a row the period is 1800 seconds. The new row applies to the countdown already running:
// 7.5 seconds hold two periods of 3, hence two lives.
TEST_F(Lives, TheGameTableSetsThePeriodEvenWhenItArrivesLate)
{
    UseTable("game", "[]");
    SpendDownTo(0);
    EXPECT_EQ(Manager().RemainRecoverSecond(), 1800);

    UseTable("game", R"([{"id": 1, "life_time": 3}])");
    Pass(7.5f);
    EXPECT_EQ(Player().GetEnergys(), 2);
}

// 100 + 600 - 200 seconds away leaves 500. While they last, spending succeeds and takes nothing.
// Once they have run out, a new grant counts from now, so 60 gives 60.
TEST_F(Lives, InfiniteLivesAddUpSurviveARestartAndRunOut)
{
    Player().AddGoods(GoodId::InfiniteEnergy, 100, AubrellPos::Debug);
    Player().AddGoods(GoodId::InfiniteEnergy, 600, AubrellPos::Debug);
    RestartAfter(200);
    EXPECT_EQ(Manager().RemainInfiniteSecond(), 500);
    EXPECT_TRUE(Player().ConsumeEnergy(1, AubrellPos::EnterLevelCostEnergy));
    EXPECT_EQ(Player().GetEnergys(), 5);

    clock_->Advance(501);
    Player().ConsumeEnergy(1, AubrellPos::EnterLevelCostEnergy);
    EXPECT_EQ(Player().GetEnergys(), 4);

    Player().AddGoods(GoodId::InfiniteEnergy, 60, AubrellPos::Debug);
    EXPECT_EQ(Manager().RemainInfiniteSecond(), 60);
}

TEST_F(Lives, TheClockTicksOnceASecond)
{
    int ticks = 0;
    const Subscription counting = EventBusManager::Subscribe(EventManagerType::PassOneSecond, [&](auto&) { ++ticks; });
    // The extra half second keeps the sixtieth tick clear of the end of the run.
    Pass(60.5f);
    EXPECT_EQ(ticks, 60);
}

} // namespace

} // namespace lorimel
