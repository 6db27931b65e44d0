#pragma once

#include "engine/core/RunSingletons.h"

#include <utility>

namespace lorimel {

class IManager {
public:
    virtual ~IManager() = default;

    virtual void Init() = 0;
    virtual void Reset() = 0;
    virtual void Clear() = 0;
};

/// A plain manager that is created and initialised on first use, and kept for the whole run of the game.
template <class T>
class BaseManager : public IManager {
public:
    static T& Instance()
    {
        // Stored before Init runs, so that Init may reach its own instance.
        if (!instance_) {
            instance_ = new T();
            RunSingletons::Enlist(&ResetInstance);
            static_cast<IManager*>(instance_)->Init();
        }
        return *instance_;
    }

    /// Ends the instance; the next use makes and initialises a fresh one. For a process that starts another game
    /// over, as tests do (`RunSingletons`): references to the old one are invalid from then on.
    static void ResetInstance() { delete std::exchange(instance_, nullptr); }

    bool IsInit() const { return isInit_; }

    void Init() override { isInit_ = true; }
    void Reset() override {}
    void Clear() override {}

private:
    static inline T* instance_ = nullptr;

    bool isInit_ = false;
};

} // namespace lorimel
