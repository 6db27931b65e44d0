/*
 * Takes a snapshot of the game's state and tells how two such snapshots differ, and brings a walk
 * back to the home. Look fills a Behind, and Differences puts into words what changed between two
 * of them. GoHome asks for the home scene and then keeps checking through the driver until IsHome
 * holds.
 */
#include "drive/Behind.h"

#include "framework/events/EventBusManager.h"
#include "framework/shell/GameBase.h"
#include "gamedata/inventory/GoodId.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "match/board/Slot.h"
#include "match/board/content/ISlotContent.h"
#include "match/session/LevelRule.h"
#include "match/session/SessionInfo.h"
#include "ui/window/UIManager.h"

#include <fmt/ranges.h>

namespace lorimel::drive {
namespace {

/// Whatever held the home back has had its time by then.
constexpr int kFramesBeforeGoingHome = 600;

} // namespace

bool IsInLevel()
{
    // The session is tested before it is read, as there may be none.
    return !GameBase::InHome() && SessionInfo::current && SessionInfo::current->isPlaying;
}

Behind Look()
{
    Behind behind;
    if (SessionInfo::current && SessionInfo::current->rule)
        behind.moves = SessionInfo::current->rule->RemainMoves;
    // Every named good gets an entry, even at a count of zero, which lets Differences look each
    // one up by name.
    for (const EnumNames::Entry& goods : NamesOf(GoodId{}).Entries())
        behind.goods[std::string{goods.name}] =
            MUserInfoManager::Instance().GetGoodsCount(static_cast<GoodId>(goods.value));
    // Outside a level the list is empty, and so is the board's text.
    for (const Handle<Slot>& cell : IsInLevel() ? Slot::ActiveSlots() : std::vector<Handle<Slot>>{}) {
        const Handle<ISlotContent> piece = cell->GetCurrentContent();
        behind.board += fmt::format("{},{} {} {}; ", cell->position.x, cell->position.y,
                                    piece ? piece->Owner().Name() : "-", EnumName(cell->GetColor()));
    }
    for (const Handle<UIWindow>& window : UIManager::Instance().Windows()) {
        if (window->mIsOpen)
            behind.windows.insert(window->WindowName());
    }
    return behind;
}

std::string Differences(const Behind& wanted, const Behind& found)
{
    std::vector<std::string> differences;
    // The board is not compared here; a caller that cares about it has to do so itself.
    if (wanted.moves != found.moves)
        differences.push_back(fmt::format("{} moves are left rather than {}", found.moves, wanted.moves));
    for (const auto& [goods, count] : wanted.goods) {
        // Goes by the wanted goods and throws if the found ones lack a name, so both sides should
        // come from Look.
        if (found.goods.at(goods) != count)
            differences.push_back(
                fmt::format("the player has {} {} rather than {}", found.goods.at(goods), goods, count));
    }
    if (wanted.windows != found.windows)
        differences.push_back(fmt::format("the windows {} are open rather than {}", found.windows, wanted.windows));
    return fmt::format("{}", fmt::join(differences, "; "));
}

bool IsHome()
{
    const Handle<UIWindow> home = UIManager::Instance().GetUIWindow("UIDecorationMain");
    return GameBase::InHome() && home && home->mIsOpen;
}

void GoHome(Driver& driver)
{
    if (!GameBase::InHome())
        GameBase::Instance().SwitchScene(GameBase::Scenes::Home);
    int framesAway = 0;
    driver.Insist(
        [&] {
            // The scene is asked for again once only, at the 600th check, since the count then
            // moves past that number.
            if (++framesAway == kFramesBeforeGoingHome)
                GameBase::Instance().SwitchScene(GameBase::Scenes::Home);
            // A window that took the player home with the home screen hidden would bring it back as it closed.
            if (GameBase::InHome() && UIManager::Instance().GetUIWindow("UIDecorationMain") && !IsHome())
                EventBusManager::Fire(EventManagerType::ShowUIDecorationMain);
            // An empty text ends the wait; the other is the reason given while the home is not
            // there.
            return IsHome() ? "" : "the home does not open";
        },
        kLayerPatienceSeconds);
}

} // namespace lorimel::drive
