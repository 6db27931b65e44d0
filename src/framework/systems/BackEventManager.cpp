/*
 * Keeps a list of back-key handlers sorted by priority and walks it on each press until one
 * returns true. Init hooks Back into Device, and Release unhooks the same pair. Add upholds the
 * sort order that Back relies on.
 */
#include "framework/systems/BackEventManager.h"

#include "framework/util/Attempt.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/device/Device.h"

namespace lorimel {

void BackEventManager::Init()
{
    Device::Instance().AddBackButtonCallback(this, &BackEventManager::Back);
}

void BackEventManager::Release()
{
    // Once Device is gone there is nothing left to unhook from.
    if (Device::HasInstance())
        Device::Instance().RemoveBackButtonCallback(this, &BackEventManager::Back);
}

void BackEventManager::UnSubscribe(const std::string& name)
{
    std::erase_if(Instance().actionHandlers_, [&](const ActionItem& item) { return item.name == name; });
}

void BackEventManager::SubscribeCatchAll()
{
    Subscribe(&Instance(), &BackEventManager::HandleBackAction, kLastPriority, "Exit Panel");
}

void BackEventManager::UnSubscribeCatchAll()
{
    UnSubscribe(&Instance(), &BackEventManager::HandleBackAction, kLastPriority);
}

void BackEventManager::Back()
{
    DebugUtil::Log("BackEvent:Start Back");

    // A copy, since a handler may close a window that takes itself off the chain.
    for (const ActionItem& item : std::vector{actionHandlers_}) {
        // Checked at each step, as an earlier handler in this pass may have destroyed a later
        // listener.
        if (item.listener.IsGone())
            continue;
        const bool consumed = Attempt(item.action, "BackEvent:");
        DebugUtil::Log("BackEvent:{}:{},priority:{}", item.name, consumed, item.priority);
        if (consumed)
            return;
    }
}

void BackEventManager::Add(ActionItem item)
{
    // Comes before the search, because erasing afterwards would invalidate its iterators.
    std::erase_if(actionHandlers_, [](const ActionItem& held) { return held.listener.IsGone(); });
    // The binary search needs a sorted list. Inserting at the end of the peers keeps it sorted and
    // lets earlier subscribers go first: with priorities 1, 5, 5, 9, a new 5 lands between the
    // second 5 and the 9.
    const auto peers = std::ranges::equal_range(actionHandlers_, item.priority, {}, &ActionItem::priority);
    if (std::ranges::none_of(peers, [&](const ActionItem& peer) { return peer.listener.IsSame(item.listener); }))
        actionHandlers_.insert(peers.end(), std::move(item));
}

void BackEventManager::Remove(const ListenerState& listener, int priority)
{
    // The name plays no part in the match.
    std::erase_if(actionHandlers_,
                  [&](const ActionItem& item) { return item.priority == priority && item.listener.IsSame(listener); });
}

} // namespace lorimel
