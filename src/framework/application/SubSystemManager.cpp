/*
 * Sorts subsystems into named groups and drives them through the interfaces that each one
 * implements. Registration runs through SelectGroup and Enlist, which also fill the update and
 * pause lists, while Start and Release find their members by walking the groups when called.
 * Ownership lies in a separate list, so the groups and call lists hold plain pointers that stay
 * valid after Release.
 */
#include "framework/application/SubSystemManager.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace lorimel {

template <class Capability>
std::vector<Capability*> SubSystemManager::MembersWith() const
{
    std::vector<Capability*> members;
    for (const auto& group : groups_) {
        for (SubSystem* subSystem : group->subSystems) {
            if (auto* member = dynamic_cast<Capability*>(subSystem))
                members.push_back(member);
        }
    }
    return members;
}

bool SubSystemManager::AddGroup(const std::string& name)
{
    if (FindGroup(name)) {
        Log::Error("SubSystemManager AddGroup failed, manager has already contains group of name: {}", name);
        return false;
    }
    // Groups are held by pointer, so currentGroup_ stays valid when the vector grows.
    currentGroup_ = groups_.emplace_back(std::make_unique<Group>(Group{name, {}})).get();
    return true;
}

void SubSystemManager::Start()
{
    // MembersWith returns a fresh list, so a subsystem registered from within a Start does not
    // disturb this loop, nor is it started by this pass.
    for (IStart* member : MembersWith<IStart>())
        member->Start();
}

void SubSystemManager::Update(float deltaTime)
{
    for (IUpdatable* member : updateList_)
        member->Update(deltaTime);
}

void SubSystemManager::OnApplicationPause(bool pauseStatus)
{
    for (IOnApplicationPause* member : appPauseList_)
        member->OnApplicationPause(pauseStatus);
}

void SubSystemManager::Release()
{
    // Must be gathered before the groups are cleared below. The reversed order goes by group: with
    // A holding 1 and 2, and B holding 3, the calls are 3, 2, 1.
    std::vector<IInitable*> members = MembersWith<IInitable>();
    std::ranges::reverse(members);
    for (IInitable* member : members)
        member->Release();

    // Pause notices still reach their members, which stay in memory.
    updateList_.clear();
    groups_.clear();
    currentGroup_ = nullptr;
}

SubSystemManager::Group* SubSystemManager::FindGroup(const std::string& name) const
{
    const auto found = std::ranges::find(groups_, name, &Group::name);
    return found == groups_.end() ? nullptr : found->get();
}

bool SubSystemManager::SelectGroup(const std::string& name)
{
    // An empty name means the current group, and fails when there is none, as before the first
    // AddGroup or after Release.
    if (name.empty())
        return currentGroup_ != nullptr;
    currentGroup_ = FindGroup(name);
    return currentGroup_ || AddGroup(name);
}

void SubSystemManager::Enlist(std::unique_ptr<SubSystem> member)
{
    // Owned before Init, which may hand out its address and then fail.
    SubSystem* subSystem = owned_.emplace_back(std::move(member)).get();
    if (auto* initable = dynamic_cast<IInitable*>(subSystem))
        initable->Init();
    if (auto* global = dynamic_cast<IGlobal*>(subSystem))
        global->ToGlobal();

    // Reached only when Init and ToGlobal have returned. If either throws, the subsystem stays
    // owned but is in no group or list, so it is never driven.
    currentGroup_->subSystems.push_back(subSystem);
    if (auto* updatable = dynamic_cast<IUpdatable*>(subSystem))
        updateList_.push_back(updatable);
    if (auto* pausable = dynamic_cast<IOnApplicationPause*>(subSystem))
        appPauseList_.push_back(pausable);
}

} // namespace lorimel
