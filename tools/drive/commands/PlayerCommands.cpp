#include "drive/commands/Command.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "match/board/level/LevelDesign.h"
#include "match/board/level/LevelFile.h"
#include "match/board/source/LevelSource.h"
#include "match/flow/LevelInPlay.h"
#include "match/flow/LevelsManager.h"

namespace lorimel::drive {
namespace {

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
    user.SetLevel(arguments.Integer(0));
    LevelsManager::Instance().SetCurrLevelDesign(nullptr);
    if (arguments.Has(1))
        LevelsManager::Instance().loadLevel(user.GetLevel(), LevelFile::Write(LevelSource::Parse(arguments.Rest(1))));
}

void SetGoods(Driver&, const Arguments& arguments)
{
    MUserInfoManager::Instance().SetGoodsCount(GoodsNamed(arguments.Text(0)), arguments.Integer(1));
}

void ExpectGoods(Driver& driver, const Arguments& arguments)
{
    driver.Insist([goods = GoodsNamed(arguments.Text(0)), wanted = arguments.Integer(1)] {
        const int count = MUserInfoManager::Instance().GetGoodsCount(goods);
        return count == wanted ? "" : fmt::format("the player has {}", count);
    });
}

void WaitTurn(Driver& driver, const Arguments&)
{
    driver.Insist([] { return LevelInPlay::IsPlayersTurn() ? "" : "it is not the player's turn"; });
    // The board takes no taps in the first moment of a level.
    driver.Wait(0.5f);
}

} // namespace

std::vector<Command> PlayerCommands()
{
    return {
        {"set-level NUMBER [SOURCE...]",
         "puts the player at that level; a level written in place stands in for its file", SetLevel},
        {"set-goods NAME COUNT", "gives the player that many of a GoodId, such as Coin, Energy or Hammer", SetGoods},
        {"expect-goods NAME COUNT", "the player has that many", ExpectGoods},
        {"wait-turn", "until the level waits for the player's move", WaitTurn},
    };
}

} // namespace lorimel::drive
