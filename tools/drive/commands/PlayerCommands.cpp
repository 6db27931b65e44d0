/*
 * Puts the player's level, goods and tutorial records into a wanted state, and checks goods,
 * account and turn. The table at the end ties each command word to a handler that takes the driver
 * and the words after the command. Handlers that change state act at once through the game's
 * singletons and leave the driver unused. Those that check hand `Insist` a condition that returns
 * an empty string when it holds and otherwise the reason why it does not.
 */
#include "debug/DebugConfig.h"
#include "drive/commands/Command.h"
#include "framework/systems/StorageSubSystem.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/tables/CachedTable.h"
#include "gamedata/tables/GuideTables.h"
#include "gamedata/tables/StoryTables.h"
#include "home/tasks/guide/GuideId.h"
#include "match/board/level/LevelDesign.h"
#include "match/board/level/LevelFile.h"
#include "match/board/source/LevelSource.h"
#include "match/flow/LevelsManager.h"
#include "match/session/bot/Bot.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/core/storage/records/StorageCommon.h"
#include "sdk/core/storage/records/StorageMain.h"
#include "sdk/online/account/AccountManager.h"

namespace lorimel::drive {
namespace {

// Throws on an unknown name, so a misspelt good stops the command before a count is set or
// compared.
GoodId GoodsNamed(const std::string& name)
{
    const std::optional<GoodId> goods = ParseEnum<GoodId>(name);
    if (!goods)
        throw Failure("\"" + name + "\" is no GoodId");
    return *goods;
}

void SetLevel(Driver&, const Arguments& arguments)
{
    MUserInfoManager& user = MUserInfoManager::Instance();
    // Put back, the player has chosen less progress than the server's copy may hold.
    if (arguments.Integer(0) < user.GetLevel())
        StorageManager::Instance().ChooseThisSave();
    // Set only after the comparison above, which needs the level that the player had until now.
    user.SetLevel(arguments.Integer(0));
    LevelsManager::Instance().SetCurrLevelDesign(nullptr);
    if (!arguments.Has(1))
        return;
    // The words from the second on are parsed as one level source and written out in the level
    // file's own form. With NUMBER alone the function has returned by now, and `hideGuide` keeps
    // its value.
    LevelsManager::Instance().loadLevel(user.GetLevel(), LevelFile::Write(LevelSource::Parse(arguments.Rest(1))));
    // A guide fits only the board that it was written for.
    DebugConfig::Instance().hideGuide = true;
}

void SetGoods(Driver&, const Arguments& arguments)
{
    MUserInfoManager::Instance().SetGoodsCount(GoodsNamed(arguments.Text(0)), arguments.Integer(1));
}

void ExpectGoods(Driver& driver, const Arguments& arguments)
{
    // Both captures are evaluated once, before `Insist` runs, so a bad name fails straight away.
    // The count is read inside the condition. It must match exactly: with 5 wanted, 6 fails just
    // as 4 does.
    driver.Insist([goods = GoodsNamed(arguments.Text(0)), wanted = arguments.Integer(1)] {
        const int count = MUserInfoManager::Instance().GetGoodsCount(goods);
        return count == wanted ? "" : fmt::format("the player has {}", count);
    });
}

void ExpectGoodsAtLeast(Driver& driver, const Arguments& arguments)
{
    driver.Insist([goods = GoodsNamed(arguments.Text(0)), wanted = arguments.Integer(1)] {
        const int count = MUserInfoManager::Instance().GetGoodsCount(goods);
        // With 5 wanted, 5 and 8 both pass, while 4 gives "the player has 4".
        return count >= wanted ? "" : fmt::format("the player has {}", count);
    });
}

void ExpectPlayer(Driver& driver, const Arguments& arguments)
{
    // The return type is spelt out because the returns mix a literal with a `std::string`, which a
    // lambda cannot deduce as one type.
    driver.Insist([wanted = arguments.Text(0)]() -> std::string {
        if (!AccountManager::Instance().HasLogin())
            return "the player is not logged in";
        const auto common = StorageManager::Instance().GetStorage<StorageCommon>();
        // The id is compared as text, so a number written with leading zeros does not match.
        const std::string id = common ? std::to_string(common->playerId.Get()) : "nobody";
        return id == wanted ? "" : fmt::format("the player's account is {}", id);
    });
}

void SkipTutorials(Driver&, const Arguments&)
{
    StorageMain& save = StorageSubSystem::Instance().mStorageMain();
    // Both records use the id as text for the key and the number for the value: id 12 is stored as
    // "12" with 12.
    for (const TableStory& line : CachedTable<TableStory>::Rows())
        save.dialogData.finishedDialog.Set(std::to_string(line.id), line.id);
    for (const TableGuide& guide : CachedTable<TableGuide>::Rows()) {
        // That one shows nothing, and once it is finished the wheel opens by itself.
        if (GuideId{guide.id} != GuideId::Spin)
            save.guide.guideFinished.Set(std::to_string(guide.id), guide.id);
    }
}

void WaitTurn(Driver& driver, const Arguments&)
{
    // Declared outside the condition, so one `Bot` serves each call of it.
    Bot watcher;
    driver.Insist([&] { return watcher.WatchBoard() ? "" : "it is not the player's turn"; });
}

} // namespace

std::vector<Command> PlayerCommands()
{
    return {
        {"set-level NUMBER [SOURCE...]",
         "puts the player at that level; a level written in place stands in for its file", SetLevel},
        {"set-goods NAME COUNT", "gives the player that many of a GoodId, such as Coin, Energy or Hammer", SetGoods},
        {"expect-goods NAME COUNT", "the player has that many", ExpectGoods},
        {"expect-goods-at-least NAME COUNT", "the player has that many or more", ExpectGoodsAtLeast},
        {"expect-player ID", "the player is logged in to the account of that number", ExpectPlayer},
        {"wait-turn", "until the board is at rest and waits for the player's move", WaitTurn},
        {"skip-tutorials", "counts every story and every guide of the home as seen", SkipTutorials},
    };
}

} // namespace lorimel::drive
