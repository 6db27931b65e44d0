#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace lorimel {

/// The singletons that one run of the game made, so that a process can start the game again from nothing, as the tests,
/// the solver and the benchmark do. Each enlists its reset as it is made; `ResetAll` ends them, the latest made first,
/// so that one that reaches an earlier one as it goes still finds it. What belongs to the process rather than to a run
/// (the event lists of the engine, the registered classes, the settings read from the program) is `Immortal`.
class RunSingletons {
public:
    using Reset = void (*)();

    /// One made again after a reset of its own counts as made now.
    static void Enlist(Reset reset)
    {
        std::vector<Reset>& resets = Resets();
        resets.erase(std::remove(resets.begin(), resets.end(), reset), resets.end());
        resets.push_back(reset);
    }

    /// One that a reset brings back to life enlists again, and goes too.
    static void ResetAll()
    {
        std::vector<Reset>& resets = Resets();
        while (!resets.empty()) {
            const Reset reset = resets.back();
            resets.pop_back();
            reset();
        }
    }

private:
    /// Never destroyed, so that a singleton made while statics die can still enlist.
    static std::vector<Reset>& Resets()
    {
        static auto* const resets = new std::vector<Reset>();
        return *resets;
    }
};

/// The run's one T, made on first use and ended by `RunSingletons::ResetAll`. For the main thread only.
template <class T>
class RunSingleton {
public:
    static T& Instance()
    {
        if (!instance_) {
            instance_ = new T();
            RunSingletons::Enlist(&ResetInstance);
        }
        return *instance_;
    }

    /// The next use makes a fresh one: references to the old one are invalid from then on.
    static void ResetInstance() { delete std::exchange(instance_, nullptr); }

private:
    static inline T* instance_ = nullptr;
};

} // namespace lorimel
