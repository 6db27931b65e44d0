#pragma once

#include "engine/object/Component.h"

namespace lorimel {

/// A service of the match scene, reached as `T::main`. The newest one wins. A class that overrides OnCreate calls
/// the base.
template <class T>
class SceneAssistant : public Component {
public:
    static inline Handle<T> main;

protected:
    void OnCreate() override { main = static_cast<T*>(this); }
};

} // namespace lorimel
