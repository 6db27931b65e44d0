/*
 * Drives the player's goods and level and compares what each listener is told: the event bus, the
 * direct observers and the analytics queue. The fixture logs bus events and observer calls in two
 * lists, and the tests read those lists next to the balances themselves. Changes go in through the
 * player manager, through the home's facade or through an archive, and these routes differ in whom
 * they tell and in how they treat a balance that is too small.
 */
#include "gamedata/GameDataTest.h"

#include "analytics/BIManager.h"
#include "engine/core/Json.h"
#include "protocol/Enums.h"
#include "protocol/Wire.h"
#include "protocol/bi.pb.h"
#include "protocol/lorimel/lorimel_bi.pb.h"

namespace lorimel {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Inventory : public GameDataTest {
protected:
    // The base constructor has already started the game, so there is a bus to subscribe to here.
    Inventory()
    {
        using enum EventManagerType;
        for (const EventManagerType key : {CoinChange, CashChange, EnegerChange, LevelChange, BoosterChange})
            subscriptions_.push_back(EventBusManager::Subscribe(key, [this, key](auto&) { events_.push_back(key); }));
        // Observers get the new total, not the change, and unlike the bus they also hear of
        // changes made through the facade.
        Player().AddObserver(this, &Inventory::Observe);
    }

    // The observer is registered with a shared manager under this object's address, so it has to
    // be taken out before the fixture is gone.
    ~Inventory() override { Player().RemoveObserver(this, &Inventory::Observe); }

    std::vector<EventManagerType> events_;
    std::vector<std::pair<GoodId, int>> observed_;

private:
    void Observe(GoodId goods, int amount, bool) { observed_.emplace_back(goods, amount); }

    // Declared after the lists, so it is destroyed before them and no handler can write to a list
    // that is gone. It also goes before the base class closes the game and destroys the bus.
    std::vector<Subscription> subscriptions_;
};

// Coins stop at 0 and at the largest int: 200 - 500 gives 0, and kMost - 1 + 5 gives kMost instead
// of wrapping round. Energy has its own ceiling, so 4 + 3 gives 5. An id without a name, 7777, is
// still counted.
TEST_F(Inventory, AmountsStayWithinTheirLimits)
{
    constexpr int kMost = std::numeric_limits<int>::max();
    const struct {
        GoodId goods;
        int before, change, after;
    } kCases[] = {
        {GoodId::Coin, 200, -500, 0}, {GoodId::Coin, kMost - 1, 5, kMost}, {GoodId::Star, 1, 2, 3},
        {GoodId::Energy, 4, 3, 5},    {GoodId::Energy, 1, -2, 0},          {GoodId::Hammer, 1, -3, 0},
        {GoodId{7777}, 0, 2, 2},
    };
    for (const auto& c : kCases) {
        Player().SetGoodsCount(c.goods, c.before);
        Player().AddGoods(c.goods, c.change, AubrellPos::Debug);
        EXPECT_EQ(Player().GetGoodsCount(c.goods), c.after) << EnumName(c.goods);
        EXPECT_EQ(observed_.back(), std::pair(c.goods, c.after));
    }
}

// The amount reported is the balance after the change minus the one before, not the amount asked
// for: 200 coins less 500 reports -200, and 4 energy plus 3 reports 1. Goods without an item of
// their own, such as 7777, go out as Coin.
TEST_F(Inventory, AnalyticsHearsOfTheChangeActuallyMadeToEachKindOfGoods)
{
    constexpr int kMost = std::numeric_limits<int>::max();
    const struct {
        GoodId goods;
        int before, change;
        bi::Item item;
        int reported;
    } kCases[] = {
        {GoodId::Coin, 200, -500, bi::Item::Coin, -200}, {GoodId::Energy, 4, 3, bi::Item::Energy, 1},
        {GoodId::Rake, 0, 2, bi::Item::BoostRake, 2},    {GoodId::Trolley, 1, 2, bi::Item::BoostTrolley, 2},
        {GoodId::PlayOn, 0, 1, bi::Item::BoostMove5, 1}, {GoodId{7777}, 0, 2, bi::Item::Coin, 2},
        {GoodId::NotDefined, 0, 1, bi::Item::Coin, 1},   {GoodId::Star, kMost - 1, 5, bi::Item::Star, 1},
    };
    for (const auto& c : kCases) {
        Player().SetGoodsCount(c.goods, c.before);
        Player().AddGoods(c.goods, c.change, AubrellPos::Debug);
        // The newest event has to be read straight after AddGoods, before anything else is queued.
        const auto event = proto::Parse<proto::BiEventLorimel>(BIManager::Instance().EventQueue().back()->payload());
        ASSERT_TRUE(event) << EnumName(c.goods);
        EXPECT_EQ(event->item_change().item(), ToWire(c.item)) << EnumName(c.goods);
        EXPECT_EQ(event->item_change().amount(), c.reported) << EnumName(c.goods);
        // The event carries the balance from before the change, so the new one is current plus
        // amount.
        EXPECT_EQ(event->item_change().current(), static_cast<std::uint64_t>(c.before)) << EnumName(c.goods);
    }
}

// Amounts of zero or less are turned down without an event. A positive amount succeeds even when
// the balance is too small: 500 out of 200 returns true, leaves 0 and raises one CoinChange.
TEST_F(Inventory, ConsumingIgnoresTheBalanceButRefusesNothing)
{
    // Setting a count directly raises no bus event, which is why the list is still empty below.
    Player().SetGoodsCount(GoodId::Coin, 200);
    EXPECT_FALSE(Player().ConsumeCoin(0, AubrellPos::Debug));
    EXPECT_FALSE(Player().ConsumeGoods(GoodId::Bomb, -1, AubrellPos::Debug));
    EXPECT_THAT(events_, IsEmpty());

    EXPECT_TRUE(Player().ConsumeCoin(500, AubrellPos::Debug));
    EXPECT_EQ(Player().GetCoins(), 0);
    EXPECT_THAT(events_, ElementsAre(EventManagerType::CoinChange));
}

TEST_F(Inventory, ALevelThatUnlocksBoostersGivesSomeBeforeItIsAnnounced)
{
    using enum EventManagerType;
    EXPECT_EQ(Player().GetLevel(), 1);
    Player().SetLevel(7);
    Player().AddLevel(1);
    // Reaching level 7 hands out the boosters first, so a listener to LevelChange already finds
    // them in the inventory. Level 8 unlocks nothing and adds just the second LevelChange.
    EXPECT_THAT(events_, ElementsAre(BoosterChange, BoosterChange, BoosterChange, LevelChange, LevelChange));
    EXPECT_EQ(Player().GetGoodsCount(GoodId::Disco), 3);
    // The level reaches observers through the same call as goods, under an id of its own.
    EXPECT_EQ(observed_.back(), std::pair(MUserInfo::kLevel, 8));
}

TEST_F(Inventory, EveryBoosterArrivesAtTheUnlockLevelOfItsRow)
{
    for (const TableGlobal_Item& item : DataVisiter::Instance().GetItemConfigs()) {
        if (item.unlockLevel == 0)
            continue;
        // Emptied first, so that a count above 0 can only have come with the level.
        Player().SetGoodsCount(GoodId{item.id}, 0);
        Player().SetLevel(item.unlockLevel);
        EXPECT_GT(Player().GetGoodsCount(GoodId{item.id}), 0) << item.name;
    }
    // The player starts at level 1, so reaching 20 also shows that the loop did not run over an
    // empty table.
    EXPECT_EQ(Player().GetLevel(), 20);
}

// Unlike the manager's own consuming, the facade refuses what the balance cannot cover. Two
// hammers at 100 coins each cost 200: with 150 coins the exchange fails, and with 250 it leaves 50
// coins and 1 + 2 = 3 hammers.
TEST_F(Inventory, TheHomesFacadeTestsTheBalanceAndKeepsOffTheBus)
{
    UserData& user = UserData::Instance();
    user.SetCoin(150);
    user.AddRes(GoodId::Hammer, 1);
    EXPECT_FALSE(user.Consume(GoodId::Hammer, 2));
    EXPECT_FALSE(user.ExchangeToolWithDiamond(GoodId::Hammer, 100, 2));

    user.AddRes(GoodId::Coin, 100);
    EXPECT_TRUE(user.ExchangeToolWithDiamond(GoodId::Hammer, 100, 2));
    EXPECT_EQ(user.Coin(), 50);
    EXPECT_EQ(observed_.back(), std::pair(GoodId::Hammer, 3));
    EXPECT_THAT(events_, IsEmpty());
}

// Archived amounts pass through the same limits as others, so 9 energy arrives as 5. The archive's
// lifeUpdateTime becomes the countdown time unchanged.
TEST_F(Inventory, AnArchiveBringsItsGoodsAndItsCountdown)
{
    Player().UpdateData(Json::parse(
        R"({"user": {"lifeUpdateTime": 1234}, "props": [{"itemId": 1003, "num": 9}, {"itemId": 2001, "num": 2}]})"));
    EXPECT_EQ(MLife::CountDownTime(), 1234);
    EXPECT_THAT(observed_, ElementsAre(std::pair(GoodId::Energy, 5), std::pair(GoodId::Rocket, 2)));
}

} // namespace

} // namespace lorimel
