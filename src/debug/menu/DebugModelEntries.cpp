/*
 * Builds the list of the command menu, pairing each label with a callback that takes the two field
 * texts. Small adapters wrap plain functions and settle two questions: whether the menu closes,
 * and whether the first field must hold a number. Where an adapter closes the menu, it does so
 * before the command runs. Commands with rules of their own for the fields have a separate
 * function. The commands themselves live in MenuCommands, apart from a few short lambdas.
 */
#include "debug/DebugConsole.h"
#include "debug/menu/DebugModel.h"
#include "debug/menu/MenuCommands.h"
#include "engine/core/Strings.h"
#include "sdk/core/DebugUtil.h"

namespace lorimel {
namespace {

using Command = DebugCfg::Command;
using Text = const std::string&;

void Close()
{
    DebugModel::Instance().CloseUI();
}

// A plain function pointer is enough here, because the lambdas passed in capture nothing and
// convert to one. Both field texts are ignored.
Command StayingOpen(void (*run)())
{
    return [run](Text, Text) { run(); };
}

// The menu is hidden first, so a panel or toast that the command brings up does not appear while
// the menu is still open.
Command Closing(void (*run)())
{
    return [run](Text, Text) {
        Close();
        run();
    };
}

/// Without a number in the first field, the menu only closes.
Command WithNumber(void (*run)(int))
{
    return [run](Text first, Text) {
        Close();
        if (const auto number = ParseNumber<int>(first))
            run(*number);
    };
}

/// Without a number in the first field, the menu stays open.
Command NeedingNumber(void (*run)(int))
{
    return [run](Text first, Text) {
        if (const auto number = ParseNumber<int>(first)) {
            Close();
            run(*number);
        }
    };
}

void CloseOnly(Text, Text)
{
    Close();
}

// An empty first field stands for task 0. Text that is not empty and yields no number still closes
// the menu without a reset.
void ResetTaskOrFirst(Text first, Text)
{
    WithNumber(MenuCommands::ResetTask)(first.empty() ? "0" : first, {});
}

// Any text in the second field swaps the command for one that does nothing, while the first field
// still decides about closing. With "5" and "" the stars become 5; with "5" and "x" the menu just
// closes. The unary plus turns the lambda into a function pointer, so that both branches have a
// common type.
void SetStarsUnlessSecond(Text first, Text second)
{
    NeedingNumber(second.empty() ? MenuCommands::SetStars : +[](int) {})(first, second);
}

void AddGoodsByIdAndCount(Text first, Text second)
{
    const auto goods = ParseNumber<int>(first);
    const auto count = ParseNumber<int>(second);
    if (goods && count)
        MenuCommands::AddGoods(*goods, *count);
    // A field left empty counts as giving up and closes the menu, whereas a mistyped one keeps it
    // open for correction. "7" and "3" add and close, "7" and "" just close, "7" and "x" do
    // neither.
    if ((goods && count) || first.empty() || second.empty())
        Close();
}

void RaiseConflict(Text first, Text)
{
    Close();
    MenuCommands::RaiseProfileConflict(!first.empty());
}

} // namespace

// The labels of the two switches are chosen during this call, so a list built earlier keeps the
// old wording. An entry with {} has an empty callback, which the cell tests before calling.
std::vector<DebugCfg> DebugModel::GetCfg() const
{
    using namespace MenuCommands;
    return {
        {DebugUtil::LogEnable ? "日志关闭" : "日志打开", Closing([] { DebugUtil::LogEnable = !DebugUtil::LogEnable; })},
        {"设置游戏品质", NeedingNumber(SetQuality)},
        {"使用测试表格配置", Closing(EditTestTables)},
        {"删除测试用配置", Closing([] { Instance().DeleteTestConfigDir(); })},
        {openDebug ? "每日奖励debug开启" : "每日奖励debug关闭", Closing([] { openDebug = !openDebug; })},
        {"playerid", Closing(ShowPlayerId)},
        {"开启下一房间", Closing(OpenNextRoom)},
        {"重置一个房间", WithNumber(ResetRoom)},
        {"重置任务", ResetTaskOrFirst},
        {"Console", Closing(DebugConsole::ShowOptions)},
        {"加金币广告", Closing(OfferCoinsVideo)},
        {"加体力看广告", Closing(OfferLivesAsInGame)},
        {"加步数看广告", Closing(OfferLivesVideo)},
        {"消除胜利", Closing(WinLevel)},
        {"解锁房间(chapter ID)", {}},
        {"显示视频广告", Closing(PlayRewardedVideo)},
        {"显示插屏广告", StayingOpen(PlayInterstitial)},
        {"设置金币", NeedingNumber(SetCoins)},
        {"设置装修币\n数量", SetStarsUnlessSecond},
        {"设置体力", WithNumber(AddLives)},
        {"重置体力倒计时", Closing(ResetLives)},
        {"设置道具\n (目标数量,BoostsID)", AddGoodsByIdAndCount},
        {"清空存档", Closing(WipeSave)},
        {"网络不好retry", Closing(ShowNetworkRetry)},
        {"跳三消关", WithNumber(JumpToLevel)},
        {"跳三消挑战关", WithNumber(JumpToTreasureLevel)},
        {"解锁关卡(填好id和星数)", {}},
        {"Rate Us", Closing(ShowRateUs)},
        {"ClearDailyBonus", CloseOnly},
        {"存档冲突", RaiseConflict},
        {"设置无限体力/秒", WithNumber(AddInfiniteLives)},
        {"隐私协议", CloseOnly},
        {"菊花测试", StayingOpen(ShowBusyOverlay)},
        {"奖励视频", Closing(OfferUnpaidVideo)},
        {"顶号", Closing(RaiseLoginElsewhere)},
        {"时间测试", StayingOpen(QueryPurchases)},
        {"清除广告次数及CD", StayingOpen(ClearAdvertCounters)},
        {"清除intersital广告CD", StayingOpen(ClearInterstitialCoolDown)},
        {"buy success", Closing(PretendPurchase)},
        {"buy fail", Closing(ShowPurchaseFailure)},
        {"邮件动画", Closing(GrantOneOfEverything)},
        {"加道具动画", Closing(GrantOneOfEverything)},
        {"测试商店", Closing(OpenShop)},
        {"测试发本地通知", Closing(SendTestNotifications)},
        {"关闭debug按钮", Closing(HideDebugButton)},
        {"升级邮件弹窗", Closing(MakeUpgradeRewardDue)},
        {"ios notify", Closing(ShowNotificationsPanel)},
        {"活动CD时间清除", Closing(ExpireActivityList)},
        {"一次通关活动积分", NeedingNumber(SetPassMedals)},
        {"通关活动重新开始", Closing(RestartPass)},
        {"看广告成功", Closing([] { ShowVideoResult(true); })},
        {"看广告失败", Closing([] { ShowVideoResult(false); })},
        {"设置存钱金币", NeedingNumber(SetPiggyBankCoins)},
    };
}

} // namespace lorimel
