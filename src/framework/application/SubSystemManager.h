#pragma once

#include "framework/application/SubSystem.h"

#include <concepts>
#include <memory>
#include <string>
#include <vector>

namespace lorimel {

/// The registry of subsystems: named groups, whose members are driven in the order of registration.
/// An exception from a member ends that pass and reaches the caller.
class SubSystemManager {
public:
    /// Makes a new last group, and the current one. False when the name is taken.
    bool AddGroup(const std::string& name);

    /// Constructs, initialises and publishes a T. It joins the named group, which is made when missing, or else the
    /// current one. A T that is no SubSystem is only constructed.
    template <class T>
    bool AddSubSystem(const std::string& groupName = {})
    {
        if (!SelectGroup(groupName))
            return false;
        [[maybe_unused]] auto member = std::make_unique<T>();
        if constexpr (std::derived_from<T, SubSystem>)
            Enlist(std::move(member));
        return true;
    }

    void Start();
    void Update(float deltaTime);
    void OnApplicationPause(bool pauseStatus);

    /// The members stay in memory, for what still runs while the scene is torn down.
    void Release();

private:
    struct Group {
        std::string name;
        std::vector<SubSystem*> subSystems;
    };

    Group* FindGroup(const std::string& name) const;
    bool SelectGroup(const std::string& name);
    void Enlist(std::unique_ptr<SubSystem> member);

    /// The members that take the calls of an interface, group by group.
    template <class Capability>
    std::vector<Capability*> MembersWith() const;

    std::vector<std::unique_ptr<SubSystem>> owned_;
    std::vector<std::unique_ptr<Group>> groups_;
    Group* currentGroup_ = nullptr;
    std::vector<IUpdatable*> updateList_;
    std::vector<IOnApplicationPause*> appPauseList_;
};

} // namespace lorimel
