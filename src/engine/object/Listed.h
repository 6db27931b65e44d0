#pragma once

#include "engine/core/Immortal.h"
#include "engine/object/Component.h"

#include <vector>

namespace lorimel {

/// A base for components that a system has to find: it lists the running ones, in the order in which they were
/// enabled. A class that overrides these two hooks must call them.
template <class T>
class Listed : public Component {
public:
    /// The live list: nothing may be enabled or disabled during a walk over it.
    static const std::vector<T*>& Running() { return List(); }

protected:
    void OnEnable() override { List().push_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(List(), static_cast<T*>(this)); }

private:
    struct Members : std::vector<T*> {};

    static std::vector<T*>& List() { return Immortal<Members>(); }
};

} // namespace lorimel
