/*
 * Keeps one queue of components that await their start hook, and one list per tick. Add enters a
 * component in them; Run first works off the queue through StartWaiting, then calls the tick's
 * hook on what is started and running. A sweep afterwards drops the dead, the stopped and those
 * that ignore the tick. The ignores_ and listed_ bits on the component carry this state from round
 * to round.
 */
#include "engine/object/ComponentTicker.h"

#include "engine/core/Immortal.h"
#include "engine/object/Scene.h"

#include <array>

namespace lorimel {

namespace {

struct TickLists {
    std::vector<Handle<Component>> waitingToStart;
    std::array<std::vector<Handle<Component>>, 3> byTick;
};

} // namespace

void ComponentTicker::Add(Component& component)
{
    TickLists& lists = Immortal<TickLists>();
    if (component.stage_ == Component::Stage::Created)
        lists.waitingToStart.emplace_back(&component);
    for (std::size_t tick = 0; tick < lists.byTick.size(); ++tick) {
        // ignores_ stays empty until a base hook has run once, so a new component enters all three
        // lists. listed_ prevents a second entry when it is enabled again before the sweep.
        if (!component.ignores_[tick] && !component.listed_[tick]) {
            component.listed_.set(tick);
            lists.byTick[tick].emplace_back(&component);
        }
    }
}

void ComponentTicker::Run(Tick tick)
{
    constexpr std::array kHooks = {&Component::OnFixedStep, &Component::OnUpdate, &Component::OnLateUpdate};
    const auto index = static_cast<std::size_t>(tick);
    StartWaiting();

    auto& list = Immortal<TickLists>().byTick[index];
    // The count is taken up front so that components added by a hook wait, and the list is indexed
    // because such an addition may reallocate it.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (component && component->running_ && component->stage_ == Component::Stage::Started)
            Guard([&] { (component->*kHooks[index])(); });
    }

    std::erase_if(list, [index](const Handle<Component>& component) {
        if (component)
            component->listed_[index] = component->running_ && !component->ignores_[index];
        return !component || !component->listed_[index];
    });
}

void ComponentTicker::Notify(void (Component::*hook)(bool), bool argument)
{
    for (const Handle<Component>& component : Scene::FindComponents<Component>()) {
        if (component && component->running_)
            Guard([&] { (component.Get()->*hook)(argument); });
    }
}

void ComponentTicker::StartWaiting()
{
    // By index: a start hook may create more components, and they start in this round too.
    auto& waiting = Immortal<TickLists>().waitingToStart;
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        Component* component = waiting[i].Get();
        if (component && component->running_ && component->stage_ == Component::Stage::Created) {
            // Set before the hook, so that one that throws is not run again.
            component->stage_ = Component::Stage::Started;
            Guard([component] { component->OnStart(); });
        }
    }
    waiting.clear();
}

} // namespace lorimel
